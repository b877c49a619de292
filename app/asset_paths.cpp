#include "app/asset_paths.h"

#include <filesystem>

std::string AssetsDir() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec)
    for (const auto& dir : {exe.parent_path(), exe.parent_path().parent_path()})
      if (std::filesystem::is_directory(dir / "assets" / "data", ec)) return (dir / "assets").string();
  return "assets";
}
