#include "engine/settings_file.h"

#include <fstream>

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
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::optional<std::string> found;
  std::string line;
  while (std::getline(in, line)) {
    const std::string_view text = Trim(line);
    if (text.empty() || text.front() == '#' || text.front() == ';' || text.front() == '[') continue;
    const auto equals = text.find('=');
    if (equals == std::string_view::npos) continue;
    if (Trim(text.substr(0, equals)) == key) found = std::string(Trim(text.substr(equals + 1)));
  }
  return found;
}

}  // namespace engine
