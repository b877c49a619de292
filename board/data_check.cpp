#include "board/data_check.h"

#include <algorithm>
#include <string_view>

#include "board/map_check.h"
#include "data/local_data.h"
#include "data/name_table_check.h"

namespace {

enum class MapKind { None, Campaign, Exam, Boss, Scuffle };

// A decimal number without leading zeros, as the game writes map numbers.
bool IsNumber(std::string_view text) {
  return !text.empty() && text.size() <= 9 && text[0] != '0' &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Takes `prefix` + number off the front of `text`; false when it is not there.
bool TakeNumbered(std::string_view& text, std::string_view prefix, char end) {
  if (text.substr(0, prefix.size()) != prefix) return false;
  const size_t stop = text.find(end, prefix.size());
  if (stop == std::string_view::npos || !IsNumber(text.substr(prefix.size(), stop - prefix.size()))) return false;
  text.remove_prefix(stop + 1);
  return true;
}

bool IsMapFile(std::string_view name) {
  return TakeNumbered(name, "map", '.') && name == "csv";
}

MapKind KindOf(std::string_view path) {
  if (path.substr(0, 5) == "maps/") return IsMapFile(path.substr(5)) ? MapKind::Campaign : MapKind::None;
  if (path.substr(0, 10) == "bosslevel/") return IsMapFile(path.substr(10)) ? MapKind::Boss : MapKind::None;
  std::string_view rest = path;
  if (TakeNumbered(rest, "sub", '/')) return IsMapFile(rest) ? MapKind::Exam : MapKind::None;
  rest = path;
  if (TakeNumbered(rest, "Scuffle/scuffle", '/')) return IsMapFile(rest) ? MapKind::Scuffle : MapKind::None;
  return MapKind::None;
}

}  // namespace

DataReport CheckData(const engine::DataFolder& folder, const std::vector<std::string>& files) {
  DataReport report;
  auto read = [&folder](const std::string& path) { return LocalData::CutLines(folder.ReadText(path).value_or("")); };
  bool hasFirstLevel = false, hasNames = false;
  for (const std::string& path : files) {
    const MapKind kind = KindOf(path);
    if (kind != MapKind::None) {
      for (const MapFault& fault : CheckMap(read(path))) report.faults.push_back({path, fault.line, fault.reason});
      hasFirstLevel = hasFirstLevel || path == "maps/map1.csv";
      ++(kind == MapKind::Campaign ? report.campaign_maps
         : kind == MapKind::Exam   ? report.exam_maps
         : kind == MapKind::Boss   ? report.boss_maps
                                   : report.scuffle_maps);
    } else if (path == "name.csv") {
      hasNames = true;
      const NameTableReport names = CheckNameTable(read(path));
      for (const auto& fault : names.faults) report.faults.push_back({path, fault.line, fault.reason});
      report.subjects = names.subjects;
    } else if (path == "question.csv") {
      const auto lines = read(path);
      report.questions = static_cast<int>(std::count_if(lines.begin() + (lines.empty() ? 0 : 1), lines.end(),
                                                        [](const std::string& l) { return !l.empty(); }));
    }
  }
  // Without these the game cannot begin its first battle.
  if (!hasFirstLevel) report.faults.push_back({"maps/map1.csv", 1, "missing: the first campaign level"});
  if (!hasNames) report.faults.push_back({"name.csv", 1, "missing: the region and subject names"});
  return report;
}

std::vector<std::string> ReportLines(const DataReport& report) {
  std::vector<std::string> lines;
  for (const DataFault& fault : report.faults)
    lines.push_back(fault.file + ":" + std::to_string(fault.line) + ": " + fault.reason);
  if (lines.empty())
    lines.push_back("data ok: campaign_maps=" + std::to_string(report.campaign_maps) +
                    " exam_maps=" + std::to_string(report.exam_maps) + " boss_maps=" + std::to_string(report.boss_maps) +
                    " scuffle_maps=" + std::to_string(report.scuffle_maps) + " subjects=" + std::to_string(report.subjects) +
                    " questions=" + std::to_string(report.questions));
  return lines;
}
