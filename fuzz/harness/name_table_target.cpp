// The name table: a table the check accepts deals every dealt region its 15 tile names,
// in every mode and on the levels with a fixed dealing; any table reads without harm.
#include <string>

#include "board/region_names.h"
#include "data/game_data.h"
#include "data/local_data.h"
#include "data/name_table_check.h"
#include "engine/services.h"
#include "scene/battle.h"
#include "scene/game_progress.h"
#include "fuzz/harness/targets.h"

namespace fuzz {

namespace {

constexpr int kLevels[] = {1, 1000, 1001};

// What did not hold for one dealing, or empty.
std::string CheckDealing(const RegionNameGrid& grid, bool accepted, int mode, int level) {
  const std::string where = " (mode " + std::to_string(mode) + ", level " + std::to_string(level) + ")";
  for (int row = 0; row < static_cast<int>(grid.size()); ++row) {
    const auto& names = grid[row];
    if (row >= RegionNames::kRegions) {
      for (const std::string& name : names)
        if (!name.empty()) return "row " + std::to_string(row) + " past the regions got a name" + where;
      continue;
    }
    if (!accepted || names[0].empty()) continue;
    for (int col = 1; col <= RegionNames::kGroundNames; ++col)
      if (names[col].empty())
        return "region " + std::to_string(row + 1) + " (" + names[0] + ") lacks tile name " + std::to_string(col) + where;
  }
  return {};
}

}  // namespace

std::string NameTableInput(Workspace& workspace, std::string_view bytes) {
  workspace.WriteData("name.csv", bytes);
  const bool accepted = CheckNameTable(LocalData::CutLines(bytes)).faults.empty();
  std::string verdict;
  for (int mode = 1; mode <= 5 && verdict.empty(); ++mode)
    for (int level : kLevels) {
      engine::FakeServices services(workspace.dataDir(), bytes.size() + 1);
      GameProgress progress;  // a fresh player and battle for every dealing
      ProgressScope progressActive(progress);
      Battle battle;
      BattleScope active(battle);
      GameData::GetInstance().SetGameMode(mode);
      GameData::GetInstance().SetNowLevel(level);
      GameData::GetInstance().SetMainSubNum(1 + static_cast<int>(bytes.size() % 17));
      BossData::GetInstance().SetNowChooseNum({1, 2, 3});
      RegionNames names;
      names.SetRandName();
      verdict = CheckDealing(names.GetRandName(), accepted, mode, level);
      if (!verdict.empty()) break;
    }
  workspace.RestoreData("name.csv");
  return verdict;
}

}  // namespace fuzz
