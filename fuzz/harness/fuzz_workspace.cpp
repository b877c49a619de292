/*
 * Gives the fuzz targets a private copy of the shipped data to overwrite: the constructor copies
 * it, WriteData changes it, RestoreData undoes one path and the destructor deletes everything.
 */
#include "fuzz/harness/fuzz_workspace.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fuzz {

namespace fs = std::filesystem;

Workspace::Workspace() {
  // mkdtemp replaces the X's in place, so this must be a writable array; root_ keeps its own copy
  // of the result.
  char pattern[] = "/tmp/xueba-fuzz-XXXXXX";
  const char* made = mkdtemp(pattern);
  if (!made) throw std::runtime_error("no scratch folder under /tmp");
  root_ = made;
  fs::copy(XUEBA_ASSETS_DATA_DIR, dataDir(), fs::copy_options::recursive);
}

Workspace::~Workspace() {
  // The error code overload keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(root_, ec);
}

void Workspace::WriteData(std::string_view relative, std::string_view bytes) const {
  const fs::path path = fs::path(dataDir()) / relative;
  fs::create_directories(path.parent_path());
  WriteFile(path.string(), bytes);
}

void Workspace::RestoreData(std::string_view relative) const {
  const fs::path path = fs::path(dataDir()) / relative;
  const fs::path shipped = fs::path(XUEBA_ASSETS_DATA_DIR) / relative;
  std::error_code ec;
  // Removed first, so that files added under a restored folder do not survive the copy.
  fs::remove_all(path, ec);
  if (fs::exists(shipped, ec)) fs::copy(shipped, path, fs::copy_options::recursive, ec);
}

void WriteFile(const std::string& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace fuzz
