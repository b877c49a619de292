// A whole data folder: the shipped one with the files the input lays over it or takes out,
// through the check every playing command runs first.
#include <filesystem>
#include <string>
#include <vector>

#include "app/battle_runner.h"
#include "board/data_check.h"
#include "fuzz/harness/targets.h"

namespace fuzz {

namespace {

// "@@ path" starts a file of the folder, the lines after it up to the next such line its
// text; "@@- path" takes the file out. Text before the first such line is not read.
constexpr std::string_view kFileMark = "@@ ";
constexpr std::string_view kRemoveMark = "@@- ";
constexpr size_t kLongestPath = 64;

// A path of plain names below the folder: no empty, "." or ".." part, nothing that leaves it.
bool PlainPath(std::string_view path) {
  if (path.size() > kLongestPath || !engine::DataFolder::IsSafeRelative(path)) return false;
  for (size_t start = 0; start <= path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (part.empty() || part == "." || part == "..") return false;
    start = end + 1;
  }
  return true;
}

struct Change {
  std::string path;
  bool remove = false;
  std::string text;
};

std::vector<Change> ReadChanges(std::string_view bytes) {
  std::vector<Change> changes;
  size_t at = 0;
  while (at < bytes.size()) {
    const size_t end = std::min(bytes.find('\n', at), bytes.size());
    const std::string_view line = bytes.substr(at, end - at);
    at = end + 1;
    if (line.substr(0, kFileMark.size()) == kFileMark) {
      changes.push_back({std::string(line.substr(kFileMark.size())), false, {}});
    } else if (line.substr(0, kRemoveMark.size()) == kRemoveMark) {
      changes.push_back({std::string(line.substr(kRemoveMark.size())), true, {}});
    } else if (!changes.empty() && !changes.back().remove) {
      changes.back().text.append(line);
      if (end < bytes.size()) changes.back().text += '\n';
    }
  }
  return changes;
}

// Lays the changes over the folder; returns the paths touched, in order.
std::vector<std::string> Apply(const Workspace& workspace, const std::vector<Change>& changes) {
  namespace fs = std::filesystem;
  std::vector<std::string> touched;
  for (const Change& change : changes) {
    // Only plain paths inside the folder are laid; the folder's own rule is tested elsewhere.
    if (!PlainPath(change.path)) continue;
    touched.push_back(change.path);
    std::error_code ec;
    if (change.remove) {
      fs::remove_all(fs::path(workspace.dataDir()) / change.path, ec);
      continue;
    }
    try {
      workspace.WriteData(change.path, change.text);
    } catch (const fs::filesystem_error&) {
      // A path through a file, or onto a folder: the folder stays as it was there.
    }
  }
  return touched;
}

std::string Judge(const Workspace& workspace) {
  const engine::DataFolder folder(workspace.dataDir());
  const DataReport report = CheckData(folder);
  const std::vector<std::string> lines = ReportLines(report);
  const std::string refusal = DataRefusal(folder);
  if (lines.empty()) return "the report has no line";
  for (const DataFault& fault : report.faults)
    if (fault.file.empty() || fault.line < 0 || fault.reason.empty())
      return "a fault without a file, line or reason: " + lines.front();
  if (!report.faults.empty()) {
    if (refusal != lines.front()) return "the refusal \"" + refusal + "\" is not the report's first line " + lines.front();
    return {};
  }
  // An accepted folder: its notes (an optional table missing), then the one "data ok" line.
  if (lines.size() != report.notes.size() + 1 || lines.back().rfind("data ok: ", 0) != 0)
    return "an accepted folder reports " + lines.front();
  if (!refusal.empty()) return "an accepted folder is refused: " + refusal;
  // Data the check accepts plays: the first campaign level begins.
  BattleOptions options;
  options.dataDir = workspace.dataDir();
  BattleRunner runner(options);
  if (runner.Begin() != BattleRunner::Result::Running) return "an accepted folder does not play: " + runner.refusal();
  return {};
}

}  // namespace

std::string DataFolderInput(Workspace& workspace, std::string_view bytes) {
  const std::vector<std::string> touched = Apply(workspace, ReadChanges(bytes));
  std::string verdict = Judge(workspace);
  for (auto it = touched.rbegin(); it != touched.rend(); ++it) workspace.RestoreData(*it);
  return verdict;
}

}  // namespace fuzz
