#pragma once
// The game's standard places on disk, following the XDG base folders.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// Looks up one environment variable; nothing when it is unset.
using EnvironmentLookup = std::function<std::optional<std::string>(std::string_view name)>;

// The real process environment.
EnvironmentLookup ProcessEnvironment();

// $XDG_DATA_HOME/xueba/progress.db, else $HOME/.local/share/xueba/progress.db.
std::string DefaultSavePath(const EnvironmentLookup& environment = ProcessEnvironment());
// $XDG_CONFIG_HOME/xueba, else $HOME/.config/xueba.
std::string ConfigDir(const EnvironmentLookup& environment = ProcessEnvironment());
// $XDG_STATE_HOME/xueba, else $HOME/.local/state/xueba.
std::string StateDir(const EnvironmentLookup& environment = ProcessEnvironment());

}  // namespace engine
