/*
 * Passes presses on the boss screen's entries to BossChoose. An entry keeps no number or screen
 * pointer: its name gives the number and its place in the hierarchy leads to the screen, so
 * renaming or re-parenting entries breaks the presses.
 */
#include "modes/boss_items.h"

#include <charconv>
#include <string>

#include "data/skill_data.h"
#include "flow/ui_helpers.h"
#include "modes/boss_choose.h"

BossChoose* BossScreenOf(const engine::GameObject& entry) {
  const engine::GameObject* screen = &entry;
  for (int up = 0; up < 3 && screen; ++up) screen = screen->parent();
  return screen ? screen->GetComponent<BossChoose>() : nullptr;
}

int EntryNumber(const engine::GameObject& entry) {
  const std::string& name = entry.name();
  int number = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), number);
  // The whole name must be a number: "12" gives 12, while "12a", an empty name or an overflowing
  // one gives 0. For a ConItem, 0 is also the first place.
  return error == std::errc() && end == name.data() + name.size() ? number : 0;
}

void BossItem::CheckThis() {
  if (BossChoose* screen = BossScreenOf(gameObject())) screen->ChooseBoss(EntryNumber(gameObject()));
}

void BossCosSub::CheckThis() {
  GetChoose(true);
  if (BossChoose* screen = BossScreenOf(gameObject())) screen->ChooseOne(EntryNumber(gameObject()));
}

void BossCosSub::AdUnlockSub() {
  // The same "Ad" child that ChooseBoss shows on locked subjects; the screen hides it once the
  // reward comes.
  if (BossChoose* screen = BossScreenOf(gameObject()))
    screen->AdUnlockSub(EntryNumber(gameObject()), gameObject().Find("Ad"));
}

void BossCosSub::GetChoose(bool on_off) { SetShown(ischoosed, on_off); }

void ConItem::CheckThis() {
  if (BossChoose* screen = BossScreenOf(gameObject())) screen->DownChooseOne(EntryNumber(gameObject()));
}

void ConItem::ChangeChooseName(int num) { SetText(choosename, SkillData::GetSubName(num)); }
