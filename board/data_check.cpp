/*
 * Walks the data folder once, sorts each path into a kind of map or a table, runs the checks for
 * that kind and gathers faults, notes and counts in one report. While walking it records which
 * known files exist, and only afterwards looks for gaps, since a missing file can't be told before
 * the walk ends. DataRefusal reduces the report to the first fault that stops play, and
 * ReportLines turns it into text. The path helpers accept only exact names, and the number parsing
 * further down relies on that.
 */
#include "board/data_check.h"

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <string_view>

#include "board/boss_map_check.h"
#include "board/exam_map_check.h"
#include "board/map_check.h"
#include "board/scuffle_map_check.h"
#include "data/difficulty_table.h"
#include "data/endless_data.h"
#include "data/local_data.h"
#include "data/knowledge_table.h"
#include "data/equip_table.h"
#include "data/name_table_check.h"
#include "data/question_table.h"

namespace {

enum class MapKind { None, Campaign, Exam, Boss, Scuffle };

// A decimal number without leading zeros, as the game writes map numbers.
bool IsNumber(std::string_view text) {
  // At most nine digits keeps the value below 1000000000, so the conversions to int in BossOfMap
  // and ExamFaults can't overflow. The leading zero test also rejects "0" itself.
  return !text.empty() && text.size() <= 9 && text[0] != '0' &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Takes `prefix` + number off the front of `text`; false when it is not there.
bool TakeNumbered(std::string_view& text, std::string_view prefix, char end) {
  // With prefix "sub" and end '/', "sub3/map12.csv" becomes "map12.csv". The text is shortened
  // only on success, so after a failure the caller still has it whole.
  if (text.substr(0, prefix.size()) != prefix) return false;
  const size_t stop = text.find(end, prefix.size());
  if (stop == std::string_view::npos || !IsNumber(text.substr(prefix.size(), stop - prefix.size()))) return false;
  text.remove_prefix(stop + 1);
  return true;
}

// What is left after the number must be exactly "csv": "map12.csv" passes, "map12.csv.bak" leaves
// "csv.bak" and fails.
bool IsMapFile(std::string_view name) {
  return TakeNumbered(name, "map", '.') && name == "csv";
}

// For example "maps/map7.csv" is Campaign, "bosslevel/map2.csv" Boss, "sub3/map12.csv" Exam and
// "Scuffle/scuffle5/map1.csv" Scuffle. "maps/map07.csv" is None because of its leading zero, so it
// doesn't stand in for map 7.
MapKind KindOf(std::string_view path) {
  if (path.substr(0, 5) == "maps/") return IsMapFile(path.substr(5)) ? MapKind::Campaign : MapKind::None;
  if (path.substr(0, 10) == "bosslevel/") return IsMapFile(path.substr(10)) ? MapKind::Boss : MapKind::None;
  std::string_view rest = path;
  if (TakeNumbered(rest, "sub", '/')) return IsMapFile(rest) ? MapKind::Exam : MapKind::None;
  rest = path;
  if (TakeNumbered(rest, "Scuffle/scuffle", '/')) return IsMapFile(rest) ? MapKind::Scuffle : MapKind::None;
  return MapKind::None;
}

// The boss of "bosslevel/mapB.csv".
int BossOfMap(std::string_view path) {
  // The path must be one KindOf takes for a boss map, as nothing is checked again here.
  // "bosslevel/map12.csv" is cut to "12.csv", and its digits give 1, then 1 * 10 + 2 = 12.
  path.remove_prefix(std::string_view("bosslevel/map").size());
  int boss = 0;
  for (char c : path.substr(0, path.find('.'))) boss = boss * 10 + (c - '0');
  return boss;
}

// The exam faults of "sub<S>/map<L>.csv" (a path KindOf takes for an exam map).
std::vector<MapFault> ExamFaults(const std::string& path, const std::vector<std::string>& lines) {
  // In "sub3/map12.csv" the slash is at 4: the subject is the one character from 3, and the level
  // starts at 4 + 4 = 8, past "/map". There stoi reads 12 and stops at the dot.
  const size_t slash = path.find('/');
  const int subject = std::stoi(path.substr(3, slash - 3));
  const int level = std::stoi(path.substr(slash + 4));
  return CheckExamMap(subject, level, lines);
}

std::string CampaignMap(int number) { return "maps/map" + std::to_string(number) + ".csv"; }

bool IsTable(const std::string& path) {
  for (std::string_view table : LocalData::kTables)
    if (path == LocalData::TablePath(table, 1)) return true;
  return false;
}

// "95, 1000 and 1001"
std::string SpecialMapList() {
  const size_t count = std::size(kSpecialCampaignMaps);
  std::string list;
  // The first entry is tested before the last, so a list of one number gets no " and " in front.
  for (size_t i = 0; i < count; ++i)
    list += (i == 0 ? "" : i + 1 == count ? " and " : ", ") + std::to_string(kSpecialCampaignMaps[i]);
  return list;
}

// The campaign stops at the first level it cannot read; every gap is named.
void CheckCampaignComplete(const std::set<std::string>& present, DataReport& report) {
  // Tests presence only; whether a map that is there can be read or is sound was reported during
  // the walk.
  for (int number = 1; number <= kLastCampaignMap; ++number)
    if (!present.count(CampaignMap(number)))
      report.faults.push_back(
          {CampaignMap(number), 0, "missing: the campaign needs maps 1 to " + std::to_string(kLastCampaignMap)});
  for (int number : kSpecialCampaignMaps)
    if (!present.count(CampaignMap(number)))
      report.faults.push_back({CampaignMap(number), 0, "missing: the campaign also needs maps " + SpecialMapList()});
}

// Each endless layer draws its map from these campaign maps.
void CheckEndlessMaps(const std::set<std::string>& present, DataReport& report) {
  // A map that both the campaign and the endless layers need gets a fault from each check when it
  // is missing.
  const std::string range = std::to_string(EndlessData::kFirstMap) + "-" + std::to_string(EndlessData::kLastMap);
  for (int number = EndlessData::kFirstMap; number <= EndlessData::kLastMap; ++number)
    if (!present.count(CampaignMap(number)))
      report.faults.push_back({CampaignMap(number), 1, "missing: endless layers use maps " + range});
}

}  // namespace

// The order of faults matters, because DataRefusal shows only the first that stops play: those of
// files in the folder come first, in the order Files() gives them, then the missing ones.
DataReport CheckData(const engine::DataFolder& folder) {
  DataReport report;
  std::set<std::string> present;
  // The file's lines as the table loader cuts them; nothing, with a fault, when it cannot serve as data.
  auto read = [&folder, &report](const std::string& path) -> std::optional<std::vector<std::string>> {
    engine::DataFolder::Unusable why{};
    const std::optional<std::string> text = folder.ReadText(path, &why);
    if (!text) {
      report.faults.push_back({path, 0, engine::DataFolder::Reason(why)});
      return std::nullopt;
    }
    return LocalData::CutLines(*text);
  };
  for (const std::string& path : folder.Files()) {
    const MapKind kind = KindOf(path);
    // Other files are skipped without a fault, so extra files in the folder don't spoil the
    // report.
    if (kind == MapKind::None && !IsTable(path) && path != kDifficultyFile) continue;
    // Recorded before the read, so a file that is there but can't be read gets its read fault and
    // not a second one calling it missing.
    present.insert(path);
    const auto lines = read(path);
    // Only a sound exam or scuffle map is one its list can play, and only those count.
    auto sound = [&](auto modeFaults) {
      // The mode's own check runs only on a map that passed CheckMap, so it can count on a
      // well-formed grid and one mistake isn't reported twice. The result, 1 or 0, is added
      // straight to the mode's count.
      std::vector<MapFault> faults;
      if (lines) faults = CheckMap(*lines);
      if (lines && faults.empty()) faults = modeFaults(path, *lines);
      for (const MapFault& fault : faults) report.faults.push_back({path, fault.line, fault.reason});
      return lines && faults.empty() ? 1 : 0;
    };
    if (kind == MapKind::Scuffle) {
      report.scuffle_maps += sound(CheckScuffleMap);
    } else if (kind == MapKind::Exam) {
      report.exam_maps += sound(ExamFaults);
    } else if (kind != MapKind::None) {
      if (lines)
        for (const MapFault& fault : CheckMap(*lines)) report.faults.push_back({path, fault.line, fault.reason});
      // Unlike the exam and scuffle checks, this one runs even when CheckMap found faults, so
      // CheckBossMap has to cope with malformed lines.
      if (lines && kind == MapKind::Boss)
        for (const MapFault& fault : CheckBossMap(*lines, BossOfMap(path)))
          report.faults.push_back({path, fault.line, fault.reason});
      // Counts each campaign or boss file found, even an unreadable or faulty one. The totals are
      // printed only when there are no faults at all, so the difference never shows in the "data
      // ok" line.
      ++(kind == MapKind::Campaign ? report.campaign_maps : report.boss_maps);
    } else if (lines && path == "name.csv") {
      const NameTableReport names = CheckNameTable(*lines);
      for (const auto& fault : names.faults) report.faults.push_back({path, fault.line, fault.reason});
      report.subjects = names.subjects;
    } else if (lines && path == kDifficultyFile) {
      // The table may be missing (the level grid then shows no marks), but a present one must be sound.
      for (const auto& fault : ReadDifficultyTable(*lines).faults) report.faults.push_back({path, fault.line, fault.reason});
    } else if (lines && path == kKnowledgeFile) {
      const KnowledgeTable knowledge = ReadKnowledgeTable(*lines);
      for (const auto& fault : knowledge.faults) report.faults.push_back({path, fault.line, fault.reason});
      report.knowledge_rows = static_cast<int>(knowledge.rows.size());
    } else if (lines && path == kEquipFile) {
      const EquipCheck equip = CheckEquipTable(*lines);
      for (const auto& fault : equip.faults) report.faults.push_back({path, fault.line, fault.reason});
      report.equip_levels = equip.levels;
    } else if (lines && path == "question.csv") {
      const QuestionTableReport questions = CheckQuestionTable(*lines);
      for (const auto& fault : questions.faults) report.faults.push_back({path, fault.line, fault.reason});
      report.questions = questions.questions;
    }
  }
  CheckCampaignComplete(present, report);
  CheckEndlessMaps(present, report);
  // A note, not a fault: the game can be played without this file, so its absence must not reach
  // DataRefusal.
  if (!present.count(kKnowledgeFile))
    report.notes.push_back(std::string(kKnowledgeFile) + ": missing: every knowledge point opens only through the reward gate");
  if (!present.count(kEquipFile))
    report.notes.push_back(std::string(kEquipFile) + ": missing: settlements pay no equipment");
  // Without names no region has a subject, so no side has a skill: another game.
  // Without questions every quiz is skipped: the game plays on, the check still says so.
  if (!present.count("question.csv")) report.faults.push_back({"question.csv", 0, "missing: the quiz questions", false});
  if (!present.count("name.csv")) report.faults.push_back({"name.csv", 0, "missing: the region and subject names"});
  return report;
}

std::string DataRefusal(const engine::DataFolder& folder) {
  if (!folder.Exists()) return "no data folder at " + folder.root();
  DataReport report = CheckData(folder);
  // Faults that leave the game playable, such as a missing question.csv, are dropped before the
  // first one is picked; otherwise one of them could refuse a folder that plays.
  auto playable = [](const DataFault& fault) { return !fault.refusesPlay; };
  report.faults.erase(std::remove_if(report.faults.begin(), report.faults.end(), playable), report.faults.end());
  // The empty test is needed: without faults ReportLines returns notes or the "data ok" line, and
  // its front would be taken for a refusal.
  return report.faults.empty() ? std::string() : ReportLines(report).front();
}

std::vector<std::string> ReportLines(const DataReport& report) {
  std::vector<std::string> lines;
  for (const DataFault& fault : report.faults)
    lines.push_back(fault.file + (fault.line > 0 ? ":" + std::to_string(fault.line) : "") + ": " + fault.reason);
  // Any fault hides the notes and the counts, so the "data ok" line appears only for a report
  // without faults, as its last line.
  if (!lines.empty()) return lines;
  lines = report.notes;
  lines.push_back("data ok: campaign_maps=" + std::to_string(report.campaign_maps) +
                    " exam_maps=" + std::to_string(report.exam_maps) + " boss_maps=" + std::to_string(report.boss_maps) +
                    " scuffle_maps=" + std::to_string(report.scuffle_maps) + " subjects=" + std::to_string(report.subjects) +
                    " questions=" + std::to_string(report.questions) +
                    " knowledge_rows=" + std::to_string(report.knowledge_rows) +
                    " equip_levels=" + std::to_string(report.equip_levels));
  return lines;
}
