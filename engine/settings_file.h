#pragma once
// The player's settings file (settings.ini in the config folder): "key = value" lines;
// blank lines, lines starting with '#' or ';' and "[section]" lines are skipped.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// The value of the key's last line, trimmed; nothing when the file or the key is absent, or
// when the file is no regular file of at most 1 MiB (a pipe would wait for a writer).
std::optional<std::string> ReadSetting(const std::string& path, std::string_view key);

}  // namespace engine
