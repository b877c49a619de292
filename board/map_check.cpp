/*
 * Reads a map's lines and gathers what would keep the board from being built. Checker.Run tests
 * the encoding of every line first, then the two number rows, then the grid row by row, while
 * noting per region where its first tile and its fort stand. Those notes are judged after the last
 * row, and the faults are then sorted by line.
 */
#include "board/map_check.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "board/decimal_text.h"
#include "board/map_cell.h"
#include "data/table_fields.h"
#include "data/utf8_text.h"

namespace {

std::string Quoted(std::string_view text) {
  constexpr size_t kShown = 20;
  std::string shown(text.substr(0, kShown));
  if (text.size() > kShown) shown += "...";
  return "\"" + shown + "\"";
}

class Checker {
 public:
  explicit Checker(const std::vector<std::string>& lines) : lines_(lines), count_(MapLineCount(lines)) {}

  std::vector<MapFault> Run() {
    bool readable = true;
    for (size_t i = 0; i < count_; ++i)
      if (!IsUtf8(lines_[i])) {
        Fault(static_cast<int>(i), "not UTF-8 text");
        readable = false;
      }
    if (readable) CheckContent();
    // Region and camp faults are found last but can point to earlier lines; a stable sort keeps
    // faults of one line in the order found.
    std::stable_sort(faults_.begin(), faults_.end(), [](const MapFault& a, const MapFault& b) { return a.line < b.line; });
    // This empties faults_, so a Checker is good for one Run.
    return std::move(faults_);
  }

 private:
  // Takes a line's index from 0; the fault holds its number from 1.
  void Fault(int index, std::string reason) { faults_.push_back({index + 1, std::move(reason)}); }

  void CheckContent() {
    if (count_ == 1 && lines_[0].empty()) return Fault(0, "empty map file");
    CheckNumberRow(1, "growth row", kMaxGrowthFigure);
    CheckNumberRow(2, "limit row", kMaxLimitFigure);
    if (count_ < 3) return;
    const size_t rows = count_ - 3;
    // Index 3 + 100 is the first row too many, and returning here spares a fault for each further
    // one.
    if (rows > static_cast<size_t>(kMaxGridSide))
      return Fault(3 + kMaxGridSide, "more than " + std::to_string(kMaxGridSide) + " grid rows");
    if (rows == 0) return Fault(2, "no grid rows");
    // The first grid row, label included, sets the field count the others must have.
    const size_t fields = SplitFields(lines_[3]).size();
    if (fields - 1 > static_cast<size_t>(kMaxGridSide))
      return Fault(3, "more than " + std::to_string(kMaxGridSide) + " cells in a grid row");
    for (size_t r = 0; r < rows; ++r) CheckGridRow(3 + r, fields);
    // Checked only now because a region's fort may stand in a row below its tiles.
    for (int region = 1; region <= 17; ++region)
      if (first_tile_[region] >= 0 && fort_[region] < 0)
        Fault(first_tile_[region], "region " + std::to_string(region) + " has ground tiles but no main fort");
    if (our_ == 0) Fault(0, "no fort of camp Our");
    if (enemies_ == 0) Fault(0, "no enemy fort");
  }

  // Stops at the row's first fault. Fields are numbered from 1 in the messages, so the first
  // figure after the label is field 2.
  void CheckNumberRow(size_t index, const std::string& what, int highest) {
    const int at = static_cast<int>(index);
    if (index >= count_) return Fault(at, "missing " + what);
    const auto fields = SplitFields(lines_[index]);
    if (fields.size() < 4) return Fault(at, what + " needs three numbers after its label");
    for (size_t f = 1; f <= 3; ++f) {
      const std::string field = what + " field " + std::to_string(f + 1);
      const std::optional<float> number = ParseDecimal(fields[f]);
      if (!number) return Fault(at, field + " is not a number: " + Quoted(fields[f]));
      // Troop counts are whole numbers of a fixed size; figures past these would not fit.
      if (!(*number >= 0 && *number <= static_cast<float>(highest)))
        return Fault(at, field + " is " + Quoted(fields[f]) + ", outside 0 to " + std::to_string(highest));
    }
  }

  void CheckGridRow(size_t index, size_t fields) {
    const int at = static_cast<int>(index);
    const auto cells = SplitFields(lines_[index]);
    if (cells.size() != fields)
      return Fault(at, "grid row has " + std::to_string(cells.size()) + " fields, the first has " + std::to_string(fields));
    for (size_t f = 1; f < cells.size(); ++f) {
      const std::string where = " in field " + std::to_string(f + 1);
      const auto cell = ParseMapCell(cells[f]);
      if (!cell) {
        Fault(at, "bad cell " + Quoted(cells[f]) + where);
        continue;
      }
      if (cell->type == 0) continue;
      if (cell->region == 0) {
        Fault(at, "fort or ground tile without a region" + where);
        continue;
      }
      const int region = cell->region;
      const std::string name = "region " + std::to_string(region);
      if (cell->type == 1) {
        if (first_tile_[region] < 0) first_tile_[region] = at;
        // Equality reports the excess once, at the sixteenth tile, however many follow.
        if (++tiles_[region] == 16) Fault(at, name + " has more than 15 ground tiles");
        continue;
      }
      if (fort_[region] >= 0) Fault(at, name + " has a second main fort" + where);
      if (fort_[region] < 0) fort_[region] = at;
      if (cell->type == 2) ++our_;
      // A type 6 fort fills its region but counts for neither side.
      if (cell->type >= 3 && cell->type <= 5) ++enemies_;
    }
  }

  const std::vector<std::string>& lines_;
  const size_t count_;  // the lines that count
  std::vector<MapFault> faults_;
  // These three arrays are indexed by region number; slot 0 stays unused.
  std::array<int, 18> tiles_{};
  // None seen yet is -1, as 0 is a valid line index.
  std::array<int, 18> first_tile_ = Filled();
  std::array<int, 18> fort_ = Filled();
  int our_ = 0;
  int enemies_ = 0;

  static std::array<int, 18> Filled() {
    std::array<int, 18> a;
    a.fill(-1);
    return a;
  }
};

}  // namespace

// The lines "a", "b" and "" count 2, while a lone empty line still counts 1, which lets
// CheckContent recognise an empty file.
size_t MapLineCount(const std::vector<std::string>& lines) {
  return lines.size() > 1 && lines.back().empty() ? lines.size() - 1 : lines.size();
}

std::vector<MapFault> CheckMap(const std::vector<std::string>& lines) { return Checker(lines).Run(); }
