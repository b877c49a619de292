/*
 * Tries the places around the running program first, then the current folder, then a path fixed at
 * build time.
 */
#include "app/data_dir.h"

#include <filesystem>

std::string DefaultDataDir() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  // If the link cannot be read, only the last two places remain.
  if (!ec) {
    const fs::path bin = program.parent_path();
    for (const fs::path& candidate : {bin.parent_path() / "share" / "xueba" / "data", bin / "assets" / "data",
                                      bin.parent_path() / "assets" / "data"})
      if (fs::is_directory(candidate, ec)) return candidate.string();
  }
  if (fs::is_directory("assets/data", ec)) return "assets/data";
  return XUEBA_SOURCE_DATA_DIR;
}
