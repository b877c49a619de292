/*
 * Sifts the unlock conditions line by line through four tests in a fixed order: field count, whole
 * numbers, ranges, then duplicates. The first test a line fails records one fault and drops the
 * line, so each later test can rely on the earlier ones. Rows and faults both come out in file
 * order.
 */
#include "data/knowledge_table.h"

#include <map>
#include <optional>
#include <utility>

#include "data/skill_data.h"
#include "data/table_fields.h"

namespace {

std::string Range(int low, int high) { return std::to_string(low) + "-" + std::to_string(high); }

// Why a row of five whole numbers cannot stand, empty when it can.
std::string RangeFault(const KnowledgeRow& row) {
  const auto outside = [](const char* what, int value, int low, int high) {
    return std::string(what) + " " + std::to_string(value) + " outside " + Range(low, high);
  };
  if (row.subject < 1 || row.subject > SkillData::kSubjects) return outside("subject", row.subject, 1, SkillData::kSubjects);
  if (row.point < 1 || row.point > kKnowledgePoints) return outside("point", row.point, 1, kKnowledgePoints);
  if (row.type < 0 || row.type >= kConditionTypes) return outside("type", row.type, 0, kConditionTypes - 1);
  // The parameter is checked only for types 4 and 8, where it picks from a numbered set. For the
  // other types it may be any whole number, as may the amount for every type.
  if (row.type == 4 && (row.param < 1 || row.param > kKnowledgeBosses))
    return outside("boss", row.param, 1, kKnowledgeBosses);
  if (row.type == 8 && (row.param < 1 || row.param > kKnowledgeScuffles))
    return outside("scuffle scene", row.param, 1, kKnowledgeScuffles);
  return {};
}

}  // namespace

KnowledgeTable ReadKnowledgeTable(const std::vector<std::string>& lines) {
  KnowledgeTable table;
  // Only rows that passed the range test enter the map, so a faulty row does not block a later
  // correct row for the same point.
  std::map<std::pair<int, int>, int> listed;  // (subject, point) -> line
  for (size_t i = 1; i < lines.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    if (lines[i].empty()) continue;
    const std::vector<std::string_view> fields = SplitFields(lines[i]);
    if (fields.size() != 5) {
      table.faults.push_back({line, "expected 5 fields, found " + std::to_string(fields.size())});
      continue;
    }
    int values[5] = {};
    std::string bad;
    // Stops at the first unreadable field, so the message names the leftmost one.
    for (size_t f = 0; f < 5 && bad.empty(); ++f) {
      const std::optional<int> value = ParseWhole(fields[f]);
      if (value)
        values[f] = *value;
      else
        bad = "field " + std::to_string(f + 1) + " '" + std::string(fields[f]) + "' is not a whole number";
    }
    if (!bad.empty()) {
      table.faults.push_back({line, bad});
      continue;
    }
    // Filled by position: the five values must stay in the order in which KnowledgeRow declares
    // its members after line.
    const KnowledgeRow row{line, values[0], values[1], values[2], values[3], values[4]};
    if (std::string why = RangeFault(row); !why.empty()) {
      table.faults.push_back({line, why});
      continue;
    }
    const auto [at, fresh] = listed.emplace(std::make_pair(row.subject, row.point), line);
    if (!fresh) {
      table.faults.push_back({line, "subject " + std::to_string(row.subject) + " point " + std::to_string(row.point) +
                                        " already listed on line " + std::to_string(at->second)});
      continue;
    }
    table.rows.push_back(row);
  }
  return table;
}
