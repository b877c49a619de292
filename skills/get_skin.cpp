/*
 * Runs a pick list of skins. A rebuild creates the entries and empties the cursor; a click on an
 * entry goes through its CheckThis to SelectSkin, which moves the cursor, and the choose and
 * unlock methods then act on the skin under it. Both ways to unlock, by coins or by reward ad, end
 * in AdMessage, which stores the unlock and refreshes the buttons.
 */
#include "skills/get_skin.h"

#include "data/skin_data.h"
#include "engine/resources.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "engine/ui_shortcuts.h"
#include "services/ad_function_script.h"
#include "skills/subject_screen_events.h"
#include "skills/unlock_offer.h"

namespace {

constexpr int kUnlockScene = 6;

bool IsSkin(int n) { return n >= 0 && n < SkinData::kSkins; }

}  // namespace

void GetSkin::ComeSkinChoose() {
  SetShown(unlockbtn, false);
  SetShown(selectbtn, false);
  SetList();
}

void GetSkin::SetList() {
  // The handle and the cursor refer to entries of the list being cleared, so they are dropped with
  // it. ForgetCursor puts nownum at -1, which the choose and unlock methods refuse until a new
  // pick.
  ClearListEntries(skinlist);
  nowchooseskin.reset();
  ForgetCursor();
  SkinData& skins = SkinData::GetInstance();
  const int chosen = skins.GetSkinNum();
  for (int i = 0; i < subnum; ++i) {
    engine::GameObject* entry = CreateEntry(skinitem, skinlist, i, Place(i));
    if (!entry) continue;
    const bool isChosen = i == chosen;
    if (auto* item = entry->GetComponent<ListEntry>()) item->GetChoose(isChosen);
    if (isChosen) {
      nowchooseskin = entry->handle();
      ReshSkinImage(i);
    }
    // Skin 0 never wears the lock mark, whatever unlock value is stored for it.
    SetShown(entry->Find("Ad"), i > 0 && skins.GetSkinUnlock(i) <= 0);
    SetChildText(*entry, "Text2", SkinData::GetSkinName(i));
  }
}

void GetSkin::ReshSkinImage(int n) {
  if (!skinimag) return;
  const std::string path = kSkinPicture + std::to_string(n);
  auto* image = skinimag->GetComponent<engine::Image>();
  // A picture that cannot be loaded hides the image object, so the previous skin's picture does
  // not stay up under the new selection.
  const bool found = image && scene().resources().LoadPicture(path) != nullptr;
  if (found) image->picture = path;
  SetShown(skinimag, found);
}

void GetSkin::SelectSkin(int num, engine::GameObject& go) {
  MoveCursor(num, go);
  ReshSkinImage(num);
  ShowUnlockOffer(num != 0 && SkinData::GetInstance().GetSkinUnlock(num) <= 0, unlockbtn, selectbtn, nocointext);
}

void GetSkin::ChooseSkin() {
  // The mark comes off before the pick is checked and goes back on at the end. When the pick is
  // refused, nowchooseskin is unchanged and the same entry gets its mark back.
  if (ListEntry* previous = EntryOf(nowchooseskin)) previous->GetChoose(false);
  SkinData& skins = SkinData::GetInstance();
  if (IsSkin(nownum) && skins.GetSkinUnlock(nownum) > 0) {
    skins.SetSkinNum(nownum);
    nowchooseskin = nowgo;
  }
  if (ListEntry* entry = EntryOf(nowchooseskin)) entry->GetChoose(true);
  SetShown(unlockbtn, false);
  SetShown(selectbtn, false);
}

void GetSkin::CoinUnlockSkin() {
  // The price is asked for last: with nothing picked (-1) or skin 0 under the cursor the method
  // returns before any payment.
  if (nownum < 1 || !IsSkin(nownum) || !PayUnlockPrice(scene())) return;
  AdMessage();
}

void GetSkin::AdUnlockSkin() {
  if (nownum < 1 || !IsSkin(nownum)) return;
  AdFunctionScript::GetInstance().ShowRewardAd([this] { AdMessage(); }, kUnlockScene);
}

void GetSkin::AdMessage() {
  // Checked again because this also runs as the reward callback, and a rebuild in between would
  // have put nownum back to -1.
  if (nownum < 1 || !IsSkin(nownum)) return;
  SkinData::GetInstance().SetSkinUnlock(nownum, 1);
  ShowUnlocked(nowgo.get(), unlockbtn, selectbtn, nocointext);
}

void GetSkin::Close() {
  gameObject().SetActive(false);
  scene().events().Publish(SubjectScreenClosed{});
}

void SkinItem::CheckThis() {
  if (auto* screen = Screen<GetSkin>()) screen->SelectSkin(Number(), gameObject());
}
