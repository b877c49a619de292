/*
 * Tests an exam map's subject, then its level, then its main fort, and returns at the first rule
 * broken, so a result holds one fault at most.
 */
#include "board/exam_map_check.h"

#include "board/map_cell.h"
#include "data/exam_chapters.h"
#include "data/table_fields.h"

namespace {

constexpr int kFirstGridLine = 3;  // index of the first grid row
constexpr int kPlayerRegion = 1;

bool HoldsPlayerMainFort(const std::vector<std::string>& lines) {
  for (size_t i = kFirstGridLine; i < MapLineCount(lines); ++i) {
    const auto fields = SplitFields(lines[i]);
    for (size_t f = 1; f < fields.size(); ++f) {
      const auto cell = ParseMapCell(fields[f]);
      // A field that is no cell is passed over here; "2:01" is the text that matches.
      if (cell && cell->type == 2 && cell->region == kPlayerRegion) return true;
    }
  }
  return false;
}

}  // namespace

std::vector<MapFault> CheckExamMap(int subject, int level, const std::vector<std::string>& lines) {
  if (!HasExam(subject)) return {{1, "subject " + std::to_string(subject) + " has no exam"}};
  if (level > kExamLevels)
    return {{1, "level " + std::to_string(level) + " is past the exam's last, " + std::to_string(kExamLevels)}};
  if (!HoldsPlayerMainFort(lines)) return {{0, "no main fort of camp Our in region 01"}};
  return {};
}
