#pragma once
// The read-only data folder the game's maps and tables ship in.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class DataFolder {
 public:
  // An empty root is a folder with nothing in it.
  explicit DataFolder(std::string root = {}) : root_(std::move(root)) {}
  const std::string& root() const { return root_; }
  // The whole file as bytes, or nothing when it is missing, unreadable, or the
  // relative path would leave the folder (absolute, "..", backslashes, NUL).
  std::optional<std::string> ReadText(std::string_view relativePath) const;
  // The full path of a relative one, or nothing when it would leave the folder.
  std::optional<std::string> Resolve(std::string_view relativePath) const;
  // Whether a relative path is one that stays inside the folder.
  static bool IsSafeRelative(std::string_view relativePath);

 private:
  std::string root_;
};

}  // namespace engine
