#include "board/scuffle_map_check.h"

#include <charconv>

#include "board/map_cell.h"
#include "data/scuffle_data.h"
#include "data/table_fields.h"

namespace {

constexpr int kFirstGridLine = 3;  // index of the first grid row among the lines
constexpr int kWall = 0;
constexpr int kGroundTile = 1;

// The number that follows `prefix` in the path; 0 when there is none.
int NumberAfter(const std::string& path, const std::string& prefix) {
  const size_t at = path.find(prefix);
  if (at == std::string::npos) return 0;
  int number = 0;
  const char* first = path.data() + at + prefix.size();
  std::from_chars(first, path.data() + path.size(), number);
  return number;
}

// Whether some grid cell is of the type (a wall is "0:00", never the plain "0").
bool HasCell(const std::vector<std::string>& lines, int type) {
  const size_t rows = MapLineCount(lines);
  for (size_t index = kFirstGridLine; index < rows; ++index) {
    const auto fields = SplitFields(lines[index]);
    for (size_t f = 1; f < fields.size(); ++f)
      if (const auto cell = ParseMapCell(fields[f]); cell && !cell->plain && cell->type == type) return true;
  }
  return false;
}

}  // namespace

std::vector<MapFault> CheckScuffleMap(const std::string& path, const std::vector<std::string>& lines) {
  const int scene = NumberAfter(path, "Scuffle/scuffle");
  const int level = NumberAfter(path, "/map");
  if (scene < 1 || scene > ScuffleData::kScenes)
    return {{0, "scuffle scenes are 1 to " + std::to_string(ScuffleData::kScenes)}};
  if (level < 1 || level > ScuffleData::kLevels)
    return {{0, "scuffle levels are 1 to " + std::to_string(ScuffleData::kLevels)}};
  if (scene == 1 && !HasCell(lines, kGroundTile)) return {{1, "scene 1 needs ground tiles"}};
  if (scene == 3 && !HasCell(lines, kWall)) return {{1, "scene 3 needs walls"}};
  return {};
}
