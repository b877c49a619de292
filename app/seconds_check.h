#pragma once
// The check of an option given in seconds: a finite number within a range. CLI11's own
// ranges let "nan" through, and a huge number overflows the frame counts made from it.
#include <CLI/CLI.hpp>

// The longest battle a headless run may be given: a day.
constexpr int kLongestBattleSeconds = 24 * 60 * 60;

// From `least` to `most` seconds, both included unless `leastExcluded`.
CLI::Validator SecondsBetween(int least, int most, bool leastExcluded = false);
