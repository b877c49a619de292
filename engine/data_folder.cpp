#include "engine/data_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

namespace engine {

namespace {

using Unusable = DataFolder::Unusable;

std::optional<std::string> Refuse(Unusable* why, Unusable reason) {
  if (why) *why = reason;
  return std::nullopt;
}

// Closes the descriptor however the read ends.
class OpenFile {
 public:
  explicit OpenFile(const std::string& path) : fd_(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
  ~OpenFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  int fd() const { return fd_; }

 private:
  int fd_;
};

}  // namespace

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

std::string DataFolder::Reason(Unusable why) {
  switch (why) {
    case Unusable::Missing: return "no such file";
    case Unusable::NotRegular: return "not a regular file";
    case Unusable::TooLarge: return "larger than " + std::to_string(kMaxFileBytes >> 20) + " MiB";
    case Unusable::Unreadable: return "cannot be read";
    case Unusable::Outside: return "not a path inside the data folder";
  }
  return {};
}

bool DataFolder::Exists() const {
  std::error_code ec;
  return !root_.empty() && std::filesystem::is_directory(root_, ec);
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

std::optional<std::string> DataFolder::ReadText(std::string_view relativePath, Unusable* why) const {
  const auto full = Resolve(relativePath);
  if (!full) return Refuse(why, root_.empty() ? Unusable::Missing : Unusable::Outside);
  // Look before opening: opening a pipe for reading waits for a writer, and a device
  // such as /dev/zero never ends.
  struct stat before {};
  if (::stat(full->c_str(), &before) != 0)
    return Refuse(why, errno == ENOENT || errno == ENOTDIR ? Unusable::Missing : Unusable::Unreadable);
  if (!S_ISREG(before.st_mode)) return Refuse(why, Unusable::NotRegular);
  if (before.st_size > kMaxFileBytes) return Refuse(why, Unusable::TooLarge);
  const OpenFile file(*full);
  // The entry may have been swapped since it was looked at; the opened one is what counts.
  struct stat opened {};
  if (file.fd() < 0 || ::fstat(file.fd(), &opened) != 0) return Refuse(why, Unusable::Unreadable);
  if (!S_ISREG(opened.st_mode)) return Refuse(why, Unusable::NotRegular);
  std::string bytes;
  char buffer[16384];
  for (;;) {
    const ssize_t got = ::read(file.fd(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Refuse(why, Unusable::Unreadable);
    if (got == 0) return bytes;
    bytes.append(buffer, static_cast<size_t>(got));
    // A file that grows while it is read is held to the same limit.
    if (static_cast<int64_t>(bytes.size()) > kMaxFileBytes) return Refuse(why, Unusable::TooLarge);
  }
}

std::vector<std::string> DataFolder::Files() const {
  namespace fs = std::filesystem;
  std::vector<std::string> files;
  if (!Exists()) return files;
  const fs::path root = fs::path(root_).lexically_normal();
  std::error_code ec;
  // A folder that cannot be entered is passed over: what it holds counts as missing.
  for (fs::recursive_directory_iterator it(root, fs::directory_options::skip_permission_denied, ec), end;
       !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    // Pipes, devices and broken links are listed too, so that a check can name them; a
    // link is listed by its own name, not where it points.
    if (!it->is_directory(kind)) files.push_back(it->path().lexically_relative(root).generic_string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

}  // namespace engine
