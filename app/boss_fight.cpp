/*
 * Starts a boss fight by pressing its way through the boss screen, and holds the text forms of
 * line-ups and results that go with it. The screen, mode switch and map builder are found through
 * the SpData registry, so the scene must already be built and current. Each press runs frames of
 * the loop, and the next one is looked up in the state those frames left. The first press that
 * fails ends the start and its reason becomes the refusal.
 */
#include "app/boss_fight.h"

#include <algorithm>

#include "app/button_press.h"
#include "board/map_scripts.h"
#include "data/boss_data.h"
#include "data/player_data.h"
#include "data/skill_data.h"
#include "data/sp_data.h"
#include "flow/game_mode.h"
#include "modes/boss_choose.h"

namespace {

// Entries are found by their number as object name. One being destroyed is passed over even if its
// name matches; a null list gives null, which the press then reports as missing.
engine::GameObject* Entry(engine::GameObject* list, int number) {
  if (!list) return nullptr;
  for (engine::GameObject* entry : list->children())
    if (!entry->destroying() && entry->name() == std::to_string(number)) return entry;
  return nullptr;
}

}  // namespace

std::optional<std::vector<int>> ParseLineUp(const std::string& text) {
  std::vector<int> ids;
  size_t start = 0;
  // The `<=` lets an empty last field be seen: "2," leaves start at 2, equal to the size, and the
  // empty field refuses the text, as does an empty text. "2,4" ends with start at 4, past its size
  // of 3.
  while (start <= text.size()) {
    const size_t stop = std::min(text.find(',', start), text.size());
    const std::string field = text.substr(start, stop - start);
    // At most three digits, so std::stoi can neither meet a sign nor overflow.
    if (field.empty() || field.size() > 3 || field.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    ids.push_back(std::stoi(field));
    start = stop + 1;
  }
  return ids;
}

std::string LineUpText(const std::vector<int>& lineup) {
  std::string text;
  for (int subject : lineup) text += (text.empty() ? "" : ",") + std::to_string(subject);
  return text;
}

// An empty line-up passes, and repeated subjects are not checked for; each subject is only looked
// up in the order.
std::string WhyLineUpRefused(int boss, const std::vector<int>& lineup) {
  const int places = BossData::GetCanChoosenum(boss);
  if (static_cast<int>(lineup.size()) > places)
    return "boss " + std::to_string(boss) + " has " + std::to_string(places) + " places in its line-up, not " +
           std::to_string(lineup.size());
  const auto order = SkillData().GetNowSubOrder();
  for (int subject : lineup)
    // Position 1 of the order, the random choice, is not offered.
    if (subject <= 0 || std::find(order.begin() + 1, order.end(), subject) == order.end())
      return "subject " + std::to_string(subject) + " is not offered for a line-up";
  return {};
}

BossFightStart StartBossFight(engine::Scene& scene, engine::FrameLoop& loop, const BossFightChoice& choice, bool unlock) {
  SpData& registry = SpData::GetInstance();
  BossChoose* screen = registry.GetBossChoose();
  if (!screen || !registry.gamemodesp) return {"the scene has no boss screen"};
  if (unlock)
    for (int subject : choice.lineup) PlayerData::GetInstance().SetSubjectUnlock(subject, 1);
  registry.gamemodesp->ChangMode4();
  std::string why = PressButton(scene, loop, Entry(screen->bosslist, choice.boss), "boss " + std::to_string(choice.boss));
  for (int subject : choice.lineup) {
    // Stops at the first failure, so `why` keeps its reason instead of being overwritten by a
    // later press.
    if (!why.empty()) break;
    engine::GameObject* entry = Entry(screen->sublist, subject);
    engine::GameObject* cover = entry ? entry->Find("Ad") : nullptr;
    // An active cover takes a press of its own; the subject needs a second one, made only if the
    // first went through.
    if (cover && cover->activeSelf()) why = PressButton(scene, loop, cover, "the cover of subject " + std::to_string(subject));
    if (why.empty()) why = PressButton(scene, loop, entry, "subject " + std::to_string(subject));
  }
  if (!why.empty()) return {why};
  engine::GameObject* start = screen->levelinterface ? screen->levelinterface->Find("JudgeNum") : nullptr;
  why = PressButton(scene, loop, start, "start");
  if (!why.empty()) return {why};
  // Without an attempt the start button does nothing: no board is being built.
  const MapScripts* builder = registry.GetMapScripts();
  // Only a build that has not started and whose map was not refused counts as a lack of attempts.
  if (builder && !builder->startup && !builder->mapRefused())
    return {"no attempts left today for boss " + std::to_string(choice.boss), true};
  return {};
}

// The damage is one value not kept per boss, so ask for the boss just fought; the total and the
// attempts are looked up by number.
std::string BossResultLine(int boss) {
  const BossData& data = BossData::GetInstance();
  return "boss=" + std::to_string(boss) + " damage=" + std::to_string(data.nowleveldamage) +
         " total=" + std::to_string(data.GetBossDamageHP(boss)) + " attempts_left=" + std::to_string(data.GetReshBossNum(boss));
}
