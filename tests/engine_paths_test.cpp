/*
 * Checks where the save file, the config folder and the state folder land for given environment
 * variables. The path functions take a lookup function, so the tests can hand them a plain map and
 * leave the process environment alone; the last test tries the real one.
 */
#include "engine/paths.h"

#include <gtest/gtest.h>

#include <map>

namespace {

engine::EnvironmentLookup Environment(std::map<std::string, std::string> variables) {
  // The lambda owns the map and tells an unset variable, nullopt, from one set to empty text.
  return [variables = std::move(variables)](std::string_view name) -> std::optional<std::string> {
    auto it = variables.find(std::string(name));
    if (it == variables.end()) return std::nullopt;
    return it->second;
  };
}

}  // namespace

TEST(Paths, FollowTheXdgFoldersAndFallBackToHome) {
  struct Case {
    std::map<std::string, std::string> env;
    std::string save, config, state;
  };
  // "/c/" gives "/c/xueba" without a doubled slash, and with no HOME at all the folders fall under
  // ".".
  const Case cases[] = {
      {{{"HOME", "/home/ann"}},
       "/home/ann/.local/share/xueba/progress.db", "/home/ann/.config/xueba", "/home/ann/.local/state/xueba"},
      {{{"HOME", "/home/ann"}, {"XDG_DATA_HOME", "/d"}, {"XDG_CONFIG_HOME", "/c/"}, {"XDG_STATE_HOME", "/s"}},
       "/d/xueba/progress.db", "/c/xueba", "/s/xueba"},
      // Empty and relative values are not valid base folders and are ignored.
      {{{"HOME", "/home/ann/"}, {"XDG_DATA_HOME", ""}, {"XDG_CONFIG_HOME", "rel"}},
       "/home/ann/.local/share/xueba/progress.db", "/home/ann/.config/xueba", "/home/ann/.local/state/xueba"},
      {{}, "./.local/share/xueba/progress.db", "./.config/xueba", "./.local/state/xueba"},
  };
  for (const auto& c : cases) {
    const auto env = Environment(c.env);
    EXPECT_EQ(engine::DefaultSavePath(env), c.save);
    EXPECT_EQ(engine::ConfigDir(env), c.config);
    EXPECT_EQ(engine::StateDir(env), c.state);
  }
}

TEST(Paths, ProcessEnvironmentReadsRealVariables) {
  const auto env = engine::ProcessEnvironment();
  EXPECT_EQ(env("XUEBA_SURELY_UNSET_VARIABLE"), std::nullopt);
  EXPECT_TRUE(env("PATH").has_value());
}
