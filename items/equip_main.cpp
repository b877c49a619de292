/*
 * Draws the equipment screen from EquipData and moves pieces between the bag and the worn slots.
 * ComeEquipChoose fills both lists; ChooseEquip and ChooseBag then record the chosen number and
 * show the buttons that fit it, and the button handlers work on that recorded number. List entries
 * are found again by name, which is their number as text. Handlers that move or remove a piece
 * rebuild the lists and then clear the choice, because bag places shift. Update only drags the bag
 * list sideways, between limits that SetBagList works out.
 */
#include "items/equip_main.h"

#include <algorithm>
#include <cmath>

#include "data/endless_data.h"
#include "data/player_data.h"
#include "data/progress_store.h"
#include "engine/input.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "engine/ui_shortcuts.h"
#include "items/cheat_data.h"
#include "skills/subject_screen_events.h"

namespace {

// A worn piece is one number, kind * 1000 + level: kind 7 at level 12 is 7012, which / and % split
// again. Levels must stay below 1000, and 0 means an empty slot.
constexpr int kCodeBase = 1000;
constexpr int kStudyPointsPerLevel = 10;
constexpr float kDragStart = 20;  // units the pointer must travel before the list moves
constexpr float kTileStep = 170;
constexpr float kListRight = 497;
// Favour needed for the first gift; each later one needs twice as much: 32, 64, 128, 256, 512,
// 1024.
constexpr int kGiftBase = 32;

struct Gift {
  const char* text;
  const char* picture;
};
// Only the display of the gifts. The amounts are paid by the switch in GetLift, so the two must be
// changed together; entry 0 belongs to case 1.
constexpr Gift kGifts[EquipData::kGifts] = {
    {"500金币", "Texture/jinb_00"},       {"200学分", "Texture/guanqia_06"},
    {"抢课 x10", "Texture/UI/cheat/cheat1"}, {"拖堂 x15", "Texture/UI/cheat/cheat2"},
    {"2000金币", "Texture/jinb_00"},      {"1000学分", "Texture/guanqia_06"},
};

EquipData& Equip() { return EquipData::GetInstance(); }

void ShowPicture(engine::GameObject* object, const std::string& picture) {
  if (auto* image = object ? object->GetComponent<engine::Image>() : nullptr) image->picture = picture;
}

// The bag list at x, as a transform and as an interface rectangle (laid out y downwards).
void PlaceList(engine::GameObject& list, float x, float y) {
  list.SetLocalPosition({x, y, 0});
  // The sign of y flips here: kListY of 170 becomes an anchored y of -170.
  if (auto* rect = list.GetComponent<engine::RectTransform>()) rect->anchoredPosition = {x, -y};
}

std::string Caption(int kind, int level) { return EquipData::GetEquipName(kind) + "LV." + std::to_string(level); }

}  // namespace

void EquipItem::SetUnlcok(bool onoff) {
  // unlockgo is the mark of a locked slot, so it shows when onoff is false.
  SetShown(unlockgo, !onoff);
  isunlock = onoff;
}
void EquipItem::SetChoose(bool onoff) { SetShown(choosego, onoff); }
void EquipItem::SetIcon(int num) { ShowPicture(icon, "Texture/UI/endless/" + std::to_string(num)); }
void EquipChooseitem::SetChoose(bool onoff) { SetShown(choosego, onoff); }
void EquipChooseitem::SetIcon(int num) {
  if (num != 0) ShowPicture(icon, "Texture/UI/endless/" + std::to_string(num));
}

void EquipMain::ComeEquipChoose() {
  HideButtons();
  Equip().SetBagList();
  // Points at EquipData's own vector, not a copy. Elements must not be held by reference across a
  // call that changes the bag.
  baglist = &Equip().bagequiplist;
  ClearChoices();
  SetEquipList();
  SetBagList();
  SetShown(getstudyinter, false);
  SetShown(getequipinter, false);
}

void EquipMain::SetEquipList() {
  ClearListEntries(equiplistinter);
  if (!equiplistinter) return;
  for (int s = 1; s <= equipnum; ++s) {
    // Slots count from 1 but positions from 0: slot 4 stands at x = 510.
    engine::GameObject* entry = CreateListEntry(equipitem, *equiplistinter, s, static_cast<float>(s - 1) * kTileStep, 0);
    auto* item = entry ? entry->GetComponent<EquipItem>() : nullptr;
    if (!item) continue;
    const bool open = Equip().GetNowEquipLock(s) != 0;
    item->SetUnlcok(open);
    const int code = Equip().GetNowEquip(s);
    item->SetIcon(code / kCodeBase);
    std::string caption = Caption(code / kCodeBase, code % kCodeBase);
    if (!open) caption = "未解锁";
    if (code == 0) caption = "空";
    SetChildText(*entry, "Text", caption);
  }
}

void EquipMain::SetBagList() {
  ClearListEntries(baglistinter);
  if (!baglist) baglist = &Equip().bagequiplist;
  const int size = static_cast<int>(baglist->size());
  if (baglistinter) {
    for (int i = 0; i < size; ++i) {
      const EquipData::Piece& piece = (*baglist)[static_cast<size_t>(i)];
      // Tiles fill columns of three from the top down, then go on to the right: place 7 is column
      // 2, row 1, at x = 340 and y = -170.
      engine::GameObject* entry =
          CreateListEntry(bagitem, *baglistinter, i, static_cast<float>(i / 3) * kTileStep, -static_cast<float>(i % 3) * kTileStep);
      if (!entry) continue;
      if (auto* item = entry->GetComponent<EquipChooseitem>()) item->SetIcon(piece.first);
      SetChildText(*entry, "Text", Caption(piece.first, piece.second));
    }
    // The add tile leads to one more piece: not while the bag is full.
    if (!Equip().BagFull())
      CreateListEntry(addequipitem, *baglistinter, size, static_cast<float>(size / 3) * kTileStep, -static_cast<float>(size % 3) * kTileStep);
    // Each rebuild puts the list back at its start, whatever the player had dragged it to.
    PlaceList(*baglistinter, kListX, kListY);
  }
  SetShown(bagfulltext, Equip().BagFull());
  // (size + 3) / 3 is the number of columns with the add tile counted in. With 14 pieces that is
  // 5, so the limit is 497 - 850 = -353 and the list can move 32 units left of its start.
  maxright = kListRight - static_cast<float>((size + 3) / 3) * kTileStep;
  // A short list must not scroll: 10 pieces give 4 columns and -183, which is cut to maxleft. This
  // also keeps the lower limit from passing the upper one, which std::clamp in Update requires.
  if (maxleft < maxright) maxright = maxleft;
}

void EquipMain::HideButtons() {
  for (engine::GameObject* button : btnlist) SetShown(button, false);
}

// At most one of the two numbers is set at a time, as both choosing methods start here; -1 means
// nothing is chosen.
void EquipMain::ClearChoices() {
  // Tries both entry types, so the same helper serves the slot list and the bag list.
  auto mark = [](engine::GameObject* list, int num, bool onoff) {
    engine::GameObject* entry = list && num >= 0 ? list->Find(std::to_string(num)) : nullptr;
    if (!entry) return;
    if (auto* slot = entry->GetComponent<EquipItem>()) slot->SetChoose(onoff);
    if (auto* piece = entry->GetComponent<EquipChooseitem>()) piece->SetChoose(onoff);
  };
  mark(baglistinter, bagchoosenum, false);
  mark(equiplistinter, equipchoosenum, false);
  bagchoosenum = -1;
  equipchoosenum = -1;
}

// Uses the same test as the search in UpEquip, so the wear button appears only when that search
// has a slot to find.
bool EquipMain::HasOpenEmptySlot() const {
  for (int s = 1; s <= equipnum; ++s)
    if (Equip().GetNowEquipLock(s) == 1 && Equip().GetNowEquip(s) == 0) return true;
  return false;
}

void EquipMain::ChooseEquip(int num, bool isunlock) {
  ClearChoices();
  if (engine::GameObject* entry = equiplistinter ? equiplistinter->Find(std::to_string(num)) : nullptr)
    if (auto* slot = entry->GetComponent<EquipItem>()) slot->SetChoose(true);
  equipchoosenum = num;
  HideButtons();
  if (!isunlock) {
    SetShown(btnlist[0], true);
    return;
  }
  const int code = Equip().GetNowEquip(num);
  // Taking off needs a free bag place.
  SetShown(btnlist[1], code != 0 && !Equip().BagFull());
  SetText(equipmestext, code != 0 ? Equip().GetEquipMes(code / kCodeBase, code % kCodeBase) : "");
}

void EquipMain::ChooseBag(int bagnum) {
  ClearChoices();
  // Leaves bagchoosenum at -1 for a place outside the bag, so UpEquip and DecomposeEquip then do
  // nothing to the bag.
  if (!baglist || bagnum < 0 || bagnum >= static_cast<int>(baglist->size())) return;
  if (engine::GameObject* entry = baglistinter ? baglistinter->Find(std::to_string(bagnum)) : nullptr)
    if (auto* piece = entry->GetComponent<EquipChooseitem>()) piece->SetChoose(true);
  bagchoosenum = bagnum;
  HideButtons();
  SetShown(btnlist[3], true);
  const EquipData::Piece& piece = (*baglist)[static_cast<size_t>(bagnum)];
  SetText(equipmestext, Equip().GetEquipMes(piece.first, piece.second));
  SetShown(btnlist[2], HasOpenEmptySlot());
}

void EquipMain::ADUnlock() {
  // With nothing chosen the number is -1, below the first slot, and no slot is opened.
  if (equipchoosenum < 1) return;
  Equip().SetNowEquipLock(equipchoosenum, 1);
  if (engine::GameObject* entry = equiplistinter ? equiplistinter->Find(std::to_string(equipchoosenum)) : nullptr)
    if (auto* slot = entry->GetComponent<EquipItem>()) slot->SetUnlcok(true);
}

void EquipMain::KindChanged(int kind) {
  // Called after the slot has been written, so the callback can read the new state. The callback
  // is optional.
  if (kind == 7 && grantChanged) grantChanged();
}

void EquipMain::DownEquip() {
  const int slot = equipchoosenum;
  const int code = Equip().GetNowEquip(slot);
  if (code != 0) {
    engine::StoreBatch batch(&ProgressStore());
    // A full bag keeps the piece worn: nothing is lost.
    if (Equip().AddBagList(code)) Equip().SetNowEquip(slot, 0, 0);
  }
  SetEquipList();
  SetBagList();
  KindChanged(code / kCodeBase);
  HideButtons();
  ClearChoices();
}

void EquipMain::UpEquip() {
  if (baglist && bagchoosenum >= 0 && bagchoosenum < static_cast<int>(baglist->size())) {
    // Copied by value on purpose: DelBagList takes the element out of the list, and the kind is
    // still needed for KindChanged.
    const EquipData::Piece piece = (*baglist)[static_cast<size_t>(bagchoosenum)];
    for (int s = 1; s <= equipnum; ++s) {
      // The first open, empty slot gets the piece, and the break below ends the search so that it
      // is worn only once.
      if (Equip().GetNowEquip(s) != 0 || Equip().GetNowEquipLock(s) != 1) continue;
      {
        // The inner block closes the batch before the lists are redrawn and the callback runs.
        engine::StoreBatch batch(&ProgressStore());
        Equip().SetNowEquip(s, piece.first, piece.second);
        Equip().DelBagList(bagchoosenum);
      }
      SetEquipList();
      SetBagList();
      KindChanged(piece.first);
      break;
    }
  }
  HideButtons();
  ClearChoices();
  // Runs even if no piece was worn; the paid flags keep it from paying a gift again.
  PayFavourGifts();
}

// Pays each milestone reached and not yet paid. A first call with favour 130 pays 32, 64 and 128
// and stops at 256; the panel then shows the last of them, as each GetLift overwrites its texts.
void EquipMain::PayFavourGifts() {
  const int favour = Equip().GetEquipAttr(10);
  for (int n = 1; n <= EquipData::kGifts; ++n) {
    const int milestone = kGiftBase << (n - 1);
    if (favour < milestone) break;
    if (Equip().GetGetGiftOver(n) != 0) continue;
    // Flagged before paying. GetLift does not look at the flag, so any other caller must check it
    // first.
    Equip().SetGetGiftOver(n, 1);
    SetShown(authorgiftinter, true);
    GetLift(milestone);
  }
}

// Turns the milestone back into the gift's number: 128 passes 32 and 64 and gives 3. Values of 32
// or less give 1, and those above 1024 end at 6.
void EquipMain::GetLift(int num) {
  int n = 1;
  while (n < EquipData::kGifts && (kGiftBase << (n - 1)) < num) ++n;
  SetText(lovenum, "作者好感度达到" + std::to_string(num) + "点：");
  SetText(gifttext, kGifts[n - 1].text);
  ShowPicture(gifticon, kGifts[n - 1].picture);
  switch (n) {
    case 1: PlayerData::GetInstance().AddCoinGold(500); break;
    case 2: EndlessData::GetInstance().AddStudyPoint(200); break;
    case 3: CheatData::GetInstance().AddCheatNum(1, 10); break;
    case 4: CheatData::GetInstance().AddCheatNum(2, 15); break;
    case 5: PlayerData::GetInstance().AddCoinGold(2000); break;
    default: EndlessData::GetInstance().AddStudyPoint(1000); break;
  }
  // The coin display shows what a gift of coins paid.
  if (n == 1 || n == 5) scene().events().Publish(CoinsChanged{});
}

void EquipMain::DecomposeEquip() {
  if (baglist && bagchoosenum >= 0 && bagchoosenum < static_cast<int>(baglist->size())) {
    // Read before DelBagList removes the piece. A level 7 piece gives 70 points.
    const int points = (*baglist)[static_cast<size_t>(bagchoosenum)].second * kStudyPointsPerLevel;
    {
      engine::StoreBatch batch(&ProgressStore());
      Equip().DelBagList(bagchoosenum);
      EndlessData::GetInstance().AddStudyPoint(points);
    }
    SetShown(getstudyinter, true);
    SetText(getstudynumtext, std::to_string(points));
    SetBagList();
  }
  HideButtons();
  ClearChoices();
}

void EquipMain::AddEquipInter() {
  SetShown(getequipinter, true);
  SetShown(beforeaddinter, true);
  SetShown(afteraddinter, false);
}

void EquipMain::ADAddEquip() {
  // Tested before anything is drawn or shown, because the result of AddBagList below is not looked
  // at.
  if (Equip().BagFull()) return;
  int level = Equip().JudgeEquipLevel(EndlessData::GetInstance().GetEndlessmessage(3));
  // A piece has at least level 1, even when the judged level is 0.
  if (level == 0) level = 1;
  const int kind = engine::Services::Get().random->RangeInclusive(1, EquipData::kKinds);
  // Packed as for a worn slot: kind 3 at level 5 goes in as 3005.
  Equip().AddBagList(kind * kCodeBase + level);
  SetShown(beforeaddinter, false);
  SetShown(afteraddinter, true);
  SetText(addequipnname, Caption(kind, level));
  ShowPicture(addequipicon, "Texture/UI/endless/" + std::to_string(kind));
  SetBagList();
}

void EquipMain::CloseAddEquip() { SetShown(getequipinter, false); }
void EquipMain::CloseStudy() { SetShown(getstudyinter, false); }
void EquipMain::CloseGetLift() { SetShown(authorgiftinter, false); }
void EquipMain::Close() { gameObject().SetActive(false); }

void EquipMain::Update(float) {
  engine::Input& input = scene().input();
  if (input.GetMouseButtonDown()) {
    startvec = input.mousePosition();
    isdrag = true;
  }
  if (input.GetMouseButton() && isdrag && baglistinter) {
    endvec = input.mousePosition();
    const float distance = endvec.x - startvec.x;
    // Travel below the threshold is not lost: startvec stays put, so a slow drag adds up until it
    // passes 20 units.
    if (std::fabs(distance) > kDragStart) {
      const engine::Vec3 at = baglistinter->localPosition();
      // The list moves twice as far as the pointer: 25 units of travel shift it by 50, within the
      // limits.
      PlaceList(*baglistinter, std::clamp(at.x + 2 * distance, maxright, maxleft), at.y);
      // The next distance counts from here; otherwise the same travel would be added again on each
      // frame.
      startvec = endvec;
    }
  }
  if (input.GetMouseButtonUp()) isdrag = false;
}
