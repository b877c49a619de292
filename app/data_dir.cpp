#include "app/data_dir.h"

#include <filesystem>

std::string DefaultDataDir() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (!ec)
    for (const fs::path& base : {program.parent_path(), program.parent_path().parent_path()})
      if (fs::is_directory(base / "assets" / "data", ec)) return (base / "assets" / "data").string();
  if (fs::is_directory("assets/data", ec)) return "assets/data";
  return XUEBA_SOURCE_DATA_DIR;
}
