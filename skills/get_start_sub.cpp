/*
 * Runs the pick list of subjects in the order SkillData gives. Clicking an entry moves the cursor,
 * shows that subject's skill text and decides which buttons appear; choosing, unlocking and
 * upgrading then work on nownum. Coins and reward ad both finish in AdMessage. Number 0 is an
 * entry that can be chosen but neither unlocked nor upgraded, so most checks use IsSubject, which
 * leaves it out.
 */
#include "skills/get_start_sub.h"

#include "data/player_data.h"
#include "data/skill_data.h"
#include "engine/scene.h"
#include "engine/ui_shortcuts.h"
#include "services/ad_function_script.h"
#include "skills/sub_skill_message.h"
#include "skills/subject_screen_events.h"
#include "skills/unlock_offer.h"

namespace {

constexpr int kUnlockScene = 5;

bool IsSubject(int num) { return num >= 1 && num <= SkillData::kSubjects; }

}  // namespace

void GetStartSub::ComeSubChoose() {
  SkillData& skills = SkillData::GetInstance();
  // The order has to be fetched before SetList, which walks this array.
  subnum = skills.GetNowSubOrder();
  skills.SetKnowledgeCondition();
  SetShown(unlockbtn, false);
  SetShown(selectbtn, false);
  SetShown(levelupbtn, false);
  SetShown(levelupinterface, false);
  SetList();
}

void GetStartSub::SetList() {
  ClearListEntries(sublist);
  nowchoosenum.reset();
  ForgetCursor();
  // Emptied first because the loop fills it only when it meets the chosen subject; otherwise the
  // text of an earlier selection would remain.
  SetText(skillmessage, "");
  PlayerData& player = PlayerData::GetInstance();
  const int chosen = player.GetSubSelect();
  for (int i = 0; i < static_cast<int>(subnum.size()); ++i) {
    const int id = subnum[static_cast<size_t>(i)];
    // The entry is named after the subject id but placed by its position. If the order begins 0,
    // 5, subject 5 is named "5" and stands at place 1, and a click hands back 5, not 1.
    engine::GameObject* entry = CreateEntry(subitem, sublist, id, Place(i));
    if (!entry) continue;
    const bool isChosen = id == chosen;
    if (auto* item = entry->GetComponent<ListEntry>()) item->GetChoose(isChosen);
    if (isChosen) {
      nowchoosenum = entry->handle();
      ReshSkillMessage(id);
    }
    // "随机" is never locked.
    SetShown(entry->Find("Ad"), i > 0 && player.GetSubjectUnlock(id) <= 0);
    SetChildText(*entry, "Text2", SkillData::GetSubName(id));
  }
}

void GetStartSub::SelectSub(int num, engine::GameObject& go) {
  MoveCursor(num, go);
  ReshSkillMessage(num);
  // Entry 0 has no level to raise, so the upgrade button is hidden for it.
  SetShown(levelupbtn, IsSubject(num));
  ShowUnlockOffer(num != 0 && PlayerData::GetInstance().GetSubjectUnlock(num) <= 0, unlockbtn, selectbtn, nocointext);
}

void GetStartSub::ChooseSub() {
  // 0 may be chosen without an unlock; other numbers must be real subjects that are unlocked. The
  // return comes before any mark is touched, so a refused pick, including -1 for no pick, leaves
  // the old choice as it was.
  if (nownum != 0 && (!IsSubject(nownum) || PlayerData::GetInstance().GetSubjectUnlock(nownum) <= 0)) return;
  if (ListEntry* previous = EntryOf(nowchoosenum)) previous->GetChoose(false);
  PlayerData::GetInstance().SetSubSelect(nownum);
  nowchoosenum = nowgo;
  if (ListEntry* entry = EntryOf(nowchoosenum)) entry->GetChoose(true);
  SetShown(unlockbtn, false);
  SetShown(selectbtn, false);
}

void GetStartSub::CoinUnlockSub() {
  // The subject is checked before the price, so nothing is paid while the cursor is on 0 or on no
  // entry.
  if (!IsSubject(nownum) || !PayUnlockPrice(scene())) return;
  AdMessage();
}

void GetStartSub::AdUnlockSub() {
  if (!IsSubject(nownum)) return;
  AdFunctionScript::GetInstance().ShowRewardAd([this] { AdMessage(); }, kUnlockScene);
}

void GetStartSub::AdMessage() {
  // The reward callback enters here too, so the cursor is checked anew rather than relying on the
  // check made when the ad was requested.
  if (!IsSubject(nownum)) return;
  PlayerData::GetInstance().SetSubjectUnlock(nownum, 1);
  ShowUnlocked(nowgo.get(), unlockbtn, selectbtn, nocointext);
}

void GetStartSub::ComeLevelUp() {
  if (!IsSubject(nownum)) return;
  SetShown(levelupinterface, true);
  // The upgrade screen is told its subject on every opening, since it keeps the one from last time
  // otherwise.
  if (auto* upgrade = levelupinterface ? levelupinterface->GetComponent<SubSkillMessage>() : nullptr)
    upgrade->StartChange(nownum);
}

void GetStartSub::ReshSkillMessage(int num) { SetText(skillmessage, SkillData::GetInstance().GetSkillMessage(num, 0)); }

void GetStartSub::Close() {
  gameObject().SetActive(false);
  scene().events().Publish(SubjectScreenClosed{});
}

void StartSubItem::CheckThis() {
  if (auto* screen = Screen<GetStartSub>()) screen->SelectSub(Number(), gameObject());
}
