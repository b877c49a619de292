#include "engine/data_folder.h"

#include <cstdio>
#include <memory>

namespace engine {

bool DataFolder::IsSafeRelative(std::string_view relativePath) {
  if (relativePath.empty() || relativePath.front() == '/') return false;
  if (relativePath.find('\\') != std::string_view::npos) return false;
  if (relativePath.find('\0') != std::string_view::npos) return false;
  // Only a whole ".." component climbs out; "a..b.txt" is an ordinary name.
  size_t start = 0;
  while (start <= relativePath.size()) {
    size_t end = relativePath.find('/', start);
    if (end == std::string_view::npos) end = relativePath.size();
    if (relativePath.substr(start, end - start) == "..") return false;
    start = end + 1;
  }
  return true;
}

std::optional<std::string> DataFolder::Resolve(std::string_view relativePath) const {
  // An empty root is a folder with nothing in it: joining would point at the
  // filesystem's root or the working folder instead.
  if (root_.empty() || !IsSafeRelative(relativePath)) return std::nullopt;
  std::string full = root_;
  if (full.back() != '/') full += '/';
  full += relativePath;
  return full;
}

std::optional<std::string> DataFolder::ReadText(std::string_view relativePath) const {
  const auto full = Resolve(relativePath);
  if (!full) return std::nullopt;
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(full->c_str(), "rb"), &std::fclose);
  if (!file) return std::nullopt;
  std::string bytes;
  char buffer[16384];
  size_t got;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) bytes.append(buffer, got);
  // A folder opens like a file on some systems and fails only on reading.
  if (std::ferror(file.get())) return std::nullopt;
  return bytes;
}

}  // namespace engine
