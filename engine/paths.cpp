#include "engine/paths.h"

#include <cstdlib>

namespace engine {

namespace {

void EndWithSlash(std::string& folder) {
  if (folder.empty() || folder.back() != '/') folder += '/';
}

// An XDG variable counts only when it holds an absolute path; an empty or relative
// one is ignored, as the base folder rules ask. Without HOME the working folder stands in.
std::string GameFolder(const EnvironmentLookup& environment, std::string_view xdgName,
                       std::string_view homeRelative) {
  std::string folder;
  if (auto value = environment(xdgName); value && !value->empty() && value->front() == '/') {
    folder = *value;
  } else {
    auto home = environment("HOME");
    folder = home && !home->empty() ? *home : std::string(".");
    EndWithSlash(folder);
    folder += homeRelative;
  }
  EndWithSlash(folder);
  return folder + "xueba";
}

}  // namespace

EnvironmentLookup ProcessEnvironment() {
  return [](std::string_view name) -> std::optional<std::string> {
    const char* value = std::getenv(std::string(name).c_str());
    if (!value) return std::nullopt;
    return std::string(value);
  };
}

std::string DefaultSavePath(const EnvironmentLookup& environment) {
  return GameFolder(environment, "XDG_DATA_HOME", ".local/share") + "/progress.db";
}

std::string ConfigDir(const EnvironmentLookup& environment) {
  return GameFolder(environment, "XDG_CONFIG_HOME", ".config");
}

std::string StateDir(const EnvironmentLookup& environment) {
  return GameFolder(environment, "XDG_STATE_HOME", ".local/state");
}

}  // namespace engine
