#include "board/boss_map_check.h"

#include <set>

#include "board/map_cell.h"
#include "data/boss_data.h"
#include "data/table_fields.h"

namespace {

constexpr int kFirstGridLine = 3;  // index of the first grid row
// Types 2 and 3 are the first two entries of kFortPrefabs, "Our" and "Enemy1", so these must
// change together with that table.
constexpr int kOurFort = 2;
constexpr int kBossFort = 3;

}  // namespace

std::vector<MapFault> CheckBossMap(const std::vector<std::string>& lines, int boss) {
  std::vector<MapFault> faults;
  int bosses = 0;
  std::set<int> playerRegions;
  const size_t count = MapLineCount(lines);
  for (size_t index = kFirstGridLine; index < count; ++index) {
    const int line = static_cast<int>(index) + 1;
    const auto fields = SplitFields(lines[index]);
    // Field 0 of a row is never read as a cell.
    for (size_t field = 1; field < fields.size(); ++field) {
      const auto cell = ParseMapCell(fields[field]);
      // A field that does not parse as a cell is passed over and gets no fault here.
      if (!cell) continue;
      if (cell->type == kOurFort) playerRegions.insert(cell->region);
      if (cell->type != kBossFort) continue;
      // The first boss passes; each further one is reported on its own line, and can also get the
      // region fault below.
      if (++bosses > 1) faults.push_back({line, "a second main fort of camp Enemy1: a boss map has one boss"});
      if (cell->region != kBossRegion)
        faults.push_back({line, "the boss fort (type 3) stands in region " + std::to_string(cell->region) +
                                    ", not in the boss's region 12"});
    }
  }
  if (bosses == 0) faults.push_back({0, "no main fort of camp Enemy1 (type 3): a boss map needs its boss"});
  // With a line-up of 3, regions 1, 2 and 3 each need a player fort. Several forts in one region
  // count once, and a size of 0 asks for none.
  for (int region = 1; region <= BossData::GetCanChoosenum(boss); ++region)
    if (!playerRegions.count(region))
      faults.push_back({0, "no main fort of the player (type 2) in region " + std::string(region < 10 ? "0" : "") +
                               std::to_string(region) + ": the line-up of boss " + std::to_string(boss) + " has " +
                               std::to_string(BossData::GetCanChoosenum(boss)) + " places"});
  return faults;
}
