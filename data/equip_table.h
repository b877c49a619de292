#pragma once
// The equipment level table as "equipattr.csv" lists it: after a header, one line per
// level r (from 1): `level,threshold,v1,...,v10`, v_k being kind k's value at that level.
#include <string>
#include <vector>

inline constexpr const char* kEquipFile = "equipattr.csv";
inline constexpr int kEquipKinds = 10;
inline constexpr int kEquipFields = 2 + kEquipKinds;

// The strike interval, in hundredths of a second, of a level sum of pencils (0 for none):
// int(100 / (0.1 + (s - 1) * 0.02)) in single precision.
int PencilInterval(int levelsum);

// What the game reads: thresholds in file order and, per line, the whole numbers from the
// third field on. A line of fewer than two fields is skipped; a field that is no whole
// number reads 0 and is named in `unreadable` ("equipattr.csv:L: ...").
struct EquipLevels {
  std::vector<int> thresholds;
  std::vector<std::vector<int>> values;
  std::vector<std::string> unreadable;
};
EquipLevels ReadEquipLevels(const std::vector<std::string>& lines);

struct EquipFault {
  int line = 0;  // from 1
  std::string reason;
};
struct EquipCheck {
  int levels = 0;
  std::vector<EquipFault> faults;
};
// The shipped table's rules: 12 whole numbers a line, levels 1..N in order, thresholds
// strictly rising with the first above 10, each kind's value in its range, and the last
// favour value high enough for the last favour gift. Empty lines are no levels.
EquipCheck CheckEquipTable(const std::vector<std::string>& lines);
