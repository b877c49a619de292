/*
 * Reads the same equipment lines in two ways that share no state. ReadEquipLevels is lenient: it
 * builds the table the game uses, puts 0 where a number is unreadable and notes the spot.
 * CheckEquipTable is strict: it builds no table and reports at most one fault per line, the first
 * it meets. PencilInterval supplies the figure that the strict pass compares kind 1 values with.
 */
#include "data/equip_table.h"

#include <optional>
#include <string_view>

#include "data/table_fields.h"

namespace {

constexpr int kFirstPayingLayer = 10;  // a run from layer 1 pays level 1 from here
constexpr int kLastGiftFavour = 1024;  // the sixth favour gift
constexpr int kSlotsWorn = 4;

// Returns an empty string when the value fits, which the caller uses as its signal to go on to the
// next kind. Kinds 8 and 9 are limited by what four worn pieces add up to: 25 gives 100 and
// passes, 26 gives 104 and fails.
std::string ValueFault(int kind, int v) {
  const std::string of = "kind " + std::to_string(kind) + " value " + std::to_string(v);
  switch (kind) {
    case 2: case 3: case 4:
      return v >= 1 ? "" : of + " below 1";
    case 5:
      return v >= 0 && v % 100 == 0 ? "" : of + " is no multiple of 100";
    case 6: case 7:
      return v >= 0 && v <= 100 ? "" : of + " outside 0-100";
    case 8: case 9:
      return v >= 0 && kSlotsWorn * v <= 100 ? "" : of + " outside 0-25";
    default:
      return v >= 1 ? "" : of + " below 1";
  }
}

}  // namespace

// The cast drops the fraction: a sum of 1 gives 1000, a sum of 2 gives 100 / 0.12 = 833.
// CheckEquipTable compares for equality, so a change of rounding or precision here can make table
// lines faulty.
int PencilInterval(int levelsum) {
  if (levelsum <= 0) return 0;
  return static_cast<int>(100.0f / (0.1f + static_cast<float>(levelsum - 1) * 0.02f));
}

// Thresholds and values are pushed together, so one index addresses the same level in both. The
// level number in the first field is not read; position alone decides the level.
EquipLevels ReadEquipLevels(const std::vector<std::string>& lines) {
  EquipLevels table;
  for (size_t i = 1; i < lines.size(); ++i) {
    const std::vector<std::string_view> fields = SplitFields(lines[i]);
    if (fields.size() < 2) continue;
    auto whole = [&](size_t f) {
      if (std::optional<int> value = ParseWhole(fields[f])) return *value;
      // Both numbers in the message count from 1: i = 3 and f = 2 give "equipattr.csv:4: field 3".
      table.unreadable.push_back(std::string(kEquipFile) + ":" + std::to_string(i + 1) + ": field " + std::to_string(f + 1) +
                                 " '" + std::string(fields[f]) + "' is not a whole number (read as 0)");
      return 0;
    };
    table.thresholds.push_back(whole(1));
    std::vector<int> row;
    for (size_t f = 2; f < fields.size(); ++f) row.push_back(whole(f));
    table.values.push_back(std::move(row));
  }
  return table;
}

EquipCheck CheckEquipTable(const std::vector<std::string>& lines) {
  EquipCheck check;
  // Holds the threshold of the last line that passed, so a faulty line never becomes the yardstick
  // for the next one.
  std::optional<int> previous;
  int last_favour = 0;
  int last_line = 1;
  for (size_t i = 1; i < lines.size(); ++i) {
    if (lines[i].empty()) continue;
    const int line = static_cast<int>(i) + 1;
    const std::vector<std::string_view> fields = SplitFields(lines[i]);
    if (fields.size() != kEquipFields) {
      check.faults.push_back({line, "expected 12 fields, found " + std::to_string(fields.size())});
      continue;
    }
    int v[kEquipFields] = {};
    std::string why;
    for (size_t f = 0; f < kEquipFields && why.empty(); ++f) {
      if (std::optional<int> value = ParseWhole(fields[f]))
        v[f] = *value;
      else
        why = "field " + std::to_string(f + 1) + " '" + std::string(fields[f]) + "' is not a whole number";
    }
    const int level = check.levels + 1;
    if (why.empty() && v[0] != level) why = "level " + std::to_string(v[0]) + " where " + std::to_string(level) + " belongs";
    if (why.empty() && !previous && v[1] <= kFirstPayingLayer)
      why = "first threshold " + std::to_string(v[1]) + " not above " + std::to_string(kFirstPayingLayer);
    if (why.empty() && previous && v[1] <= *previous)
      why = "threshold " + std::to_string(v[1]) + " not above the previous " + std::to_string(*previous);
    // The level is passed as the level sum, which is the case of a single worn pencil.
    if (why.empty() && v[2] != PencilInterval(level))
      why = "kind 1 value " + std::to_string(v[2]) + " where the strike interval is " + std::to_string(PencilInterval(level));
    // Level and threshold fill v[0] and v[1], so kind k sits in v[k + 1]; kind 2 is v[3].
    for (int kind = 2; kind <= kEquipKinds && why.empty(); ++kind) why = ValueFault(kind, v[kind + 1]);
    // A line with twelve fields counts as a level even when it is faulty, so one bad value does
    // not shift the level expected of the lines after it.
    ++check.levels;
    if (!why.empty()) {
      check.faults.push_back({line, why});
      continue;
    }
    previous = v[1];
    last_line = line;
    last_favour = v[kEquipFields - 1];
  }
  if (check.faults.empty() && check.levels == 0) check.faults.push_back({1, "no levels"});
  // With four slots the last value must be at least 256: 4 * 255 = 1020 falls short of 1024. This
  // runs only on a table without faults, where last_favour belongs to the highest level.
  if (check.faults.empty() && kSlotsWorn * last_favour < kLastGiftFavour)
    check.faults.push_back({last_line, "last favour value " + std::to_string(last_favour) +
                                                                 ": four pieces cannot reach " + std::to_string(kLastGiftFavour)});
  return check;
}
