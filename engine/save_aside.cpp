#include "engine/save_aside.h"

#include <filesystem>
#include <system_error>

#include "engine/file_kind.h"
#include "engine/log.h"
#include "engine/utc_time.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// The moved-aside file's time stamp, e.g. "20261223T014000Z".
constexpr const char* kStampFormat = "%Y%m%dT%H%M%SZ";
// SQLite keeps these beside the database; they belong to it and go with it.
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

bool TakenWithCompanions(const std::string& target) {
  if (PathExists(target)) return true;
  for (const char* suffix : kCompanions) {
    if (PathExists(target + suffix)) return true;
  }
  return false;
}

// A name beside the file that neither it nor any companion of it has.
std::string FreeName(const std::string& path) {
  const std::string base = path + ".corrupt-" + UtcText(kStampFormat);
  std::string target = base;
  for (int n = 1; TakenWithCompanions(target); ++n) target = base + "-" + std::to_string(n);
  return target;
}

}  // namespace

std::string MoveAside(const std::string& path, Log& log) {
  const std::string target = FreeName(path);
  std::error_code ec;
  fs::rename(path, target, ec);
  if (ec) {
    log.Write("progress store: cannot move the damaged \"" + path + "\" aside: " + ec.message());
    return {};
  }
  for (const char* suffix : kCompanions) {
    // A companion left behind is harmless: SQLite drops a -wal that has no database.
    if (PathExists(path + suffix)) fs::rename(path + suffix, target + suffix, ec);
  }
  return target;
}

std::string CopyAside(const std::string& path, Log& log) {
  const std::string target = FreeName(path);
  std::error_code ec;
  fs::copy_file(path, target, ec);
  // Without its log a copy may lack the latest values; only a whole copy counts. The
  // shared index (-shm) is rebuilt from the log, and an empty log holds nothing.
  for (const char* suffix : {"-wal", "-journal"}) {
    std::error_code none;
    if (!ec && fs::file_size(path + suffix, none) > 0 && !none) fs::copy_file(path + suffix, target + suffix, ec);
  }
  if (ec) {
    log.Write("progress store: cannot copy \"" + path + "\" aside: " + ec.message());
    std::error_code ignored;
    fs::remove(target, ignored);
    for (const char* suffix : kCompanions) fs::remove(target + suffix, ignored);
    return {};
  }
  return target;
}

}  // namespace engine
