/*
 * Turns one value of settings.ini into a rewind limit, falling back to the default with a message
 * when the value is unsound.
 */
#include "app/rewind_setting.h"

#include <charconv>

#include "app/live_battle_recorder.h"
#include "engine/settings_file.h"

namespace {
constexpr const char* kKey = "rewinds_per_battle";
constexpr int kMostRewinds = 1000;
}  // namespace

RewindSetting ReadRewindSetting(const engine::EnvironmentLookup& environment) {
  const std::string path = engine::ConfigDir(environment) + "/settings.ini";
  const std::optional<std::string> value = engine::ReadSetting(path, kKey);
  if (!value) return {LiveBattleRecorder::kRewindsPerBattle, {}};
  if (*value == "unlimited") return {LiveBattleRecorder::kNoRewindLimit, {}};
  int count = -1;
  const char* end = value->data() + value->size();
  const auto [stop, error] = std::from_chars(value->data(), end, count);
  // from_chars stops at the first character it cannot use, so "5x" parses as 5 but fails stop ==
  // end.
  if (error == std::errc{} && stop == end && count >= 0 && count <= kMostRewinds) return {count, {}};
  // The numbers in this message are written out and must follow the constants.
  return {LiveBattleRecorder::kRewindsPerBattle,
          path + ": " + kKey + " \"" + *value + "\" is neither a whole number from 0 to 1000 nor \"unlimited\"; 3 it is"};
}
