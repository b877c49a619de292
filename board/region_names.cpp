/*
 * Turns the lines of the name table into lists of subjects, bosses and knowledge names, hands them
 * to SkillData and BossData, and deals one battle's names from them. SetRandName has to run before
 * GetRandName, which takes its lists back from those two stores. Each dealing works on local
 * copies and removes every name it uses, so nothing repeats within a battle and the stores stay
 * whole for the next one. A region's subject or boss is picked first, because its id selects the
 * list that the tile names come from.
 */
#include "board/region_names.h"

#include <optional>
#include <string>
#include <vector>

#include "data/boss_data.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/player_data.h"
#include "data/skill_data.h"
#include "data/table_fields.h"
#include "engine/services.h"

namespace {

constexpr int kBossRegionRow = 11;  // in boss mode this region is the boss's

// Fixed dealing of the two showcase levels: positions in the shrinking subject list.
constexpr int kShowcaseLevel = 1000;
constexpr int kFinalLevel = 1001;
// Each position counts in what earlier rows left. With ten or more subjects, this order takes the
// original entries 9, 1, 2, 0, 3, 8 and 7.
constexpr int kShowcaseOrder[] = {9, 1, 1, 0, 0, 4, 3};
constexpr int kFinalOrder[] = {2, 1, 1, 2, 2, 9};

int RandomBelow(size_t count) { return engine::Services::Get().random->Range(0, static_cast<int>(count)); }

template <size_t N>
int FixedPosition(const int (&order)[N], int row) {
  // Rows past the end of the order take position 0, so they get the remaining subjects in file
  // order.
  return row < static_cast<int>(N) ? order[row] : 0;
}

int PositionOfId(const NameList& list, int id) {
  // Ids are kept as text, so the match is on the plain decimal form: "07" would not match 7.
  const std::string text = std::to_string(id);
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].first == text) return static_cast<int>(i);
  return -1;
}

// Where in the remaining subject list region `row` takes its subject; -1 means at random.
int ChosenPosition(int row, const NameList& subjects) {
  const GameData& game = GameData::GetInstance();
  if (game.nowlevel == kShowcaseLevel) return FixedPosition(kShowcaseOrder, row);
  if (game.nowlevel == kFinalLevel) return FixedPosition(kFinalOrder, row);
  // The level is tested before the game mode, so levels above 1001 draw at random in every mode.
  if (game.nowlevel > kFinalLevel) return -1;
  switch (game.gamemode) {
    case 1:
    case 2: {
      if (row != 0) return -1;
      const int retry = SkillData::GetInstance().subretry;
      // A retry wins over the player's selection. Both count from 1, with 0 for none.
      if (retry > 0) return retry - 1;
      const int selected = PlayerData::GetInstance().GetSubSelect();
      return selected > 0 ? selected - 1 : -1;
    }
    case 3: return row == 0 ? game.mainsubnum - 1 : -1;
    case 4: {
      const std::vector<int>& lineup = BossData::GetInstance().nowchoosenum;
      if (row >= static_cast<int>(lineup.size()) || lineup[row] <= 0) return -1;
      // The search runs on the shrunken list, so a subject an earlier row has taken gives -1 and
      // the row draws at random.
      return PositionOfId(subjects, lineup[row]);
    }
    default: return -1;
  }
}

// Takes the entry at `position` out of `list`, or a random one when the position is
// outside it; nothing when the list is empty.
template <class T>
std::optional<T> TakeAt(std::vector<T>& list, int position) {
  if (list.empty()) return std::nullopt;
  if (position < 0 || position >= static_cast<int>(list.size())) position = RandomBelow(list.size());
  T taken = std::move(list[position]);
  list.erase(list.begin() + position);
  return taken;
}

// Returns a pointer into `lists`, so that TakeAt shrinks the caller's copy; null when the id has
// no list.
KnowledgeList* ListOf(KnowledgeLists& lists, int index) {
  if (index < 0 || index >= static_cast<int>(lists.size()) || !lists[index]) return nullptr;
  return &*lists[index];
}

}  // namespace

NameTable RegionNames::ReadNameTable(const std::vector<std::string>& lines) {
  NameTable table;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> fields = SplitFields(lines[i]);
    if (fields.size() < 4) continue;
    const std::optional<int> id = ParseWhole(fields[3]);
    if (!id) continue;
    // Field 1 tells the row's kind: "1" names a subject or boss, "2" adds a knowledge name to the
    // list of the id in field 3.
    if (fields[1] == "1") {
      NameList& list = *id >= kBossIdBase ? table.bosses : table.subjects;
      list.emplace_back(std::string(fields[3]), std::string(fields[2]));
    } else if (fields[1] == "2") {
      // Ids between the subjects and the bosses name no list.
      std::optional<KnowledgeList>* slot = nullptr;
      if (*id >= 0 && *id < static_cast<int>(table.knowledge.size())) slot = &table.knowledge[*id];
      const int bossIndex = *id - kBossIdBase;
      if (bossIndex >= 0 && bossIndex < static_cast<int>(table.bossKnowledge.size()))
        slot = &table.bossKnowledge[bossIndex];
      if (!slot) continue;
      // A list comes into being with its first name, so an id without names stays an empty
      // optional, which ListOf reports as null.
      if (!*slot) slot->emplace();
      (*slot)->emplace_back(fields[2]);
    }
  }
  return table;
}

void RegionNames::SetRandName() {
  LocalData& loader = LocalData::GetInstance();
  loader.InitInfo("name", 1);
  NameTable table = ReadNameTable(*loader.infoDatas);
  SkillData::GetInstance().SetSubMessage(table.subjects, std::move(table.knowledge));
  BossData::GetInstance().SetBossMessage(table.bosses, std::move(table.bossKnowledge));
}

RegionNameGrid RegionNames::GetRandName() {
  const bool bossMode = GameData::GetInstance().gamemode == 4;
  const BossData& boss = BossData::GetInstance();
  NameList subjects = SkillData::GetInstance().GetSubNameList();
  KnowledgeLists knowledge = SkillData::GetInstance().GetKnowledgeNameList();
  NameList bosses = boss.GetBossNameList();
  KnowledgeLists bossKnowledge = boss.GetKnowledgeNameList();

  RegionNameGrid grid;
  for (int row = 0; row < kRegions; ++row) {
    const bool bossRow = bossMode && row == kBossRegionRow;
    // The boss number counts from 1. One outside the boss list makes TakeAt draw a random boss.
    const std::optional<NamePair> pair =
        bossRow ? TakeAt(bosses, boss.nowchosseboss - 1) : TakeAt(subjects, ChosenPosition(row, subjects));
    if (!pair) continue;
    grid[row][0] = pair->second;
    const int id = ParseWhole(pair->first).value_or(-1);
    KnowledgeList* names = bossRow ? ListOf(bossKnowledge, id - kBossIdBase) : ListOf(knowledge, id);
    // Position -1 asks for a random name. Once the list runs out, the remaining columns stay
    // empty.
    for (int col = 1; col <= kGroundNames && names; ++col)
      if (std::optional<std::string> name = TakeAt(*names, -1)) grid[row][col] = std::move(*name);
  }
  regionrandname = grid;
  return grid;
}
