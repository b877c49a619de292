#include "board/map_check.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "board/decimal_text.h"
#include "board/map_cell.h"
#include "data/table_fields.h"

namespace {

bool IsUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    int follow = 0;
    unsigned min = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      follow = 1, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      follow = 2, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      follow = 3, min = 0x10000;
    } else {
      return false;
    }
    if (i + follow >= text.size()) return false;
    unsigned code = c & (0x3F >> follow);
    for (int k = 1; k <= follow; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      code = (code << 6) | (b & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += follow + 1;
  }
  return true;
}

std::string Quoted(std::string_view text) {
  constexpr size_t kShown = 20;
  std::string shown(text.substr(0, kShown));
  if (text.size() > kShown) shown += "...";
  return "\"" + shown + "\"";
}

class Checker {
 public:
  explicit Checker(const std::vector<std::string>& lines) : lines_(lines) {}

  std::vector<MapFault> Run() {
    bool readable = true;
    for (size_t i = 0; i < lines_.size(); ++i)
      if (!IsUtf8(lines_[i])) {
        Fault(static_cast<int>(i), "not UTF-8 text");
        readable = false;
      }
    if (readable) CheckContent();
    std::stable_sort(faults_.begin(), faults_.end(), [](const MapFault& a, const MapFault& b) { return a.line < b.line; });
    return std::move(faults_);
  }

 private:
  void Fault(int index, std::string reason) { faults_.push_back({index + 1, std::move(reason)}); }

  void CheckContent() {
    if (lines_.size() == 1 && lines_[0].empty()) return Fault(0, "empty map file");
    CheckNumberRow(1, "growth row");
    CheckNumberRow(2, "limit row");
    if (lines_.size() < 3) return;
    const size_t rows = lines_.size() - 3;
    if (rows > static_cast<size_t>(kMaxGridSide))
      return Fault(3 + kMaxGridSide, "more than " + std::to_string(kMaxGridSide) + " grid rows");
    if (rows == 0) return Fault(2, "no grid rows");
    const size_t fields = SplitFields(lines_[3]).size();
    if (fields - 1 > static_cast<size_t>(kMaxGridSide))
      return Fault(3, "more than " + std::to_string(kMaxGridSide) + " cells in a grid row");
    for (size_t r = 0; r < rows; ++r) CheckGridRow(3 + r, fields);
    for (int region = 1; region <= 17; ++region)
      if (first_tile_[region] >= 0 && fort_[region] < 0)
        Fault(first_tile_[region], "region " + std::to_string(region) + " has ground tiles but no main fort");
    if (our_ == 0) Fault(0, "no fort of camp Our");
    if (enemies_ == 0) Fault(0, "no enemy fort");
  }

  void CheckNumberRow(size_t index, const std::string& what) {
    const int at = static_cast<int>(index);
    if (index >= lines_.size()) return Fault(at, "missing " + what);
    const auto fields = SplitFields(lines_[index]);
    if (fields.size() < 4) return Fault(at, what + " needs three numbers after its label");
    for (size_t f = 1; f <= 3; ++f)
      if (!ParseDecimal(fields[f]))
        return Fault(at, what + " field " + std::to_string(f + 1) + " is not a number: " + Quoted(fields[f]));
  }

  void CheckGridRow(size_t index, size_t fields) {
    const int at = static_cast<int>(index);
    // The empty line after a final line break is a row without cells: it builds nothing.
    if (index + 1 == lines_.size() && lines_[index].empty() && index > 3) return;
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
        if (++tiles_[region] == 16) Fault(at, name + " has more than 15 ground tiles");
        continue;
      }
      if (fort_[region] >= 0) Fault(at, name + " has a second main fort" + where);
      if (fort_[region] < 0) fort_[region] = at;
      if (cell->type == 2) ++our_;
      if (cell->type >= 3 && cell->type <= 5) ++enemies_;
    }
  }

  const std::vector<std::string>& lines_;
  std::vector<MapFault> faults_;
  std::array<int, 18> tiles_{};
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

std::vector<MapFault> CheckMap(const std::vector<std::string>& lines) { return Checker(lines).Run(); }
