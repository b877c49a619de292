/*
 * Stores battle records as files in one folder and trims it to the newest. KeepReplay finds a free
 * name, writes the record and only then removes old ones, so a failed write costs no earlier
 * record. Trimming relies on names sorting by time.
 */
#include "app/replay_folder.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

#include "engine/paths.h"

namespace fs = std::filesystem;

std::string ReplayFolder() { return engine::StateDir() + "/replays"; }

namespace {

constexpr const char* kExtension = ".xrp";

// Fixed-width fields from year down to second make text order follow local time, as in
// 20260305-090507.
std::string Stamp(std::time_t now) {
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

// The records in the folder, oldest first: their names begin with the moment they were made.
std::vector<fs::path> Records(const fs::path& folder) {
  std::vector<fs::path> records;
  std::error_code error;
  // With an error code given, a folder that cannot be opened yields no entries instead of
  // throwing.
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error))
    if (entry.is_regular_file(error) && entry.path().extension() == kExtension) records.push_back(entry.path());
  std::sort(records.begin(), records.end());
  return records;
}

}  // namespace

std::string KeepReplay(const BattleRecord& record, const std::string& folder, std::time_t now, int keep) {
  std::error_code error;
  fs::create_directories(folder, error);
  if (error) return "cannot make " + folder + ": " + error.message();
  const std::string tail = "-m" + std::to_string(record.header.mode) + "-l" + std::to_string(record.header.level) + kExtension;
  std::string path;
  for (int number = 1; path.empty() || fs::exists(path, error); ++number) {
    char count[16];
    std::snprintf(count, sizeof count, "-%02d", number);
    path = folder + "/" + Stamp(now) + count + tail;
  }
  if (const std::string why = WriteRecordFile(record, path); !why.empty()) return "cannot write " + path + ": " + why;
  std::vector<fs::path> records = Records(folder);
  // With 22 records and keep 20, i = 0 and 1 pass, so the two oldest go. Adding on the left avoids
  // the unsigned wrap of 5 - 20.
  for (size_t i = 0; i + size_t(std::max(keep, 0)) < records.size(); ++i) fs::remove(records[i], error);
  return "";
}
