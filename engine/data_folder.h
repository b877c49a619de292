#pragma once
// The read-only data folder the game's maps and tables ship in.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataFolder {
 public:
  // No data file is larger: a bigger one is a mistake, not data to hold in memory.
  static constexpr int64_t kMaxFileBytes = 1 << 20;

  // An empty root is a folder with nothing in it.
  explicit DataFolder(std::string root = {}) : root_(std::move(root)) {}
  const std::string& root() const { return root_; }
  // Whether the root is a folder at all.
  bool Exists() const;
  // Why a file cannot serve as data. Not regular: a folder, a pipe, a device (a link to a
  // regular file is fine). Outside: the relative path would leave the folder (absolute,
  // "..", backslashes, NUL).
  enum class Unusable { Missing, NotRegular, TooLarge, Unreadable, Outside };
  // "no such file", "not a regular file", "larger than 1 MiB", ...
  static std::string Reason(Unusable why);

  // The whole file as bytes, or nothing when it cannot serve as data; then `why`, when
  // given, says why.
  std::optional<std::string> ReadText(std::string_view relativePath, Unusable* why = nullptr) const;
  // Every entry below the root that is not a folder, relative with "/" separators, sorted.
  std::vector<std::string> Files() const;
  // The full path of a relative one, or nothing when it would leave the folder.
  std::optional<std::string> Resolve(std::string_view relativePath) const;
  // Whether a relative path is one that stays inside the folder.
  static bool IsSafeRelative(std::string_view relativePath);

 private:
  std::string root_;
};

}  // namespace engine
