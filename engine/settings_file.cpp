/*
 * Finds one key in a settings file by reading the whole text through DataFolder and scanning it
 * line by line to the end, so a later line for the same key replaces an earlier one.
 */
#include "engine/settings_file.h"

#include <algorithm>
#include <filesystem>

#include "engine/data_folder.h"

namespace engine {

namespace {

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t\r\n");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::optional<std::string> ReadSetting(const std::string& path, std::string_view key) {
  // Read as data files are: a pipe, a device or a file past 1 MiB is no settings file.
  const std::filesystem::path file(path);
  // A bare file name has no parent path, so the current folder stands in for it.
  const std::optional<std::string> text =
      DataFolder(file.parent_path().empty() ? "." : file.parent_path().string()).ReadText(file.filename().string());
  if (!text) return std::nullopt;
  std::optional<std::string> found;
  for (size_t start = 0; start < text->size();) {
    // A last line without a newline makes find return npos; the min cuts that to the text's size,
    // and end + 1 then ends the loop.
    const size_t end = std::min(text->find('\n', start), text->size());
    const std::string_view line = Trim(std::string_view(*text).substr(start, end - start));
    start = end + 1;
    if (line.empty() || line.front() == '#' || line.front() == ';' || line.front() == '[') continue;
    const auto equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    // Only the first '=' splits: "a = b=c" gives "b=c", and "a =" gives an empty string rather
    // than nothing.
    if (Trim(line.substr(0, equals)) == key) found = std::string(Trim(line.substr(equals + 1)));
  }
  return found;
}

}  // namespace engine
