/*
 * Builds a CLI11 validator that parses the text as a number and returns an empty string to accept
 * it, or the message to refuse it.
 */
#include "app/seconds_check.h"

#include <cmath>
#include <cstdlib>
#include <string>

CLI::Validator SecondsBetween(int least, int most, bool leastExcluded) {
  const std::string range = (leastExcluded ? "above " : "from ") + std::to_string(least) + " to " + std::to_string(most);
  return CLI::Validator(
      [least, most, leastExcluded, range](std::string& text) {
        char* end = nullptr;
        const double value = std::strtod(text.c_str(), &end);
        // The whole text must be used up: "10s" stops at the s, and "nan" parses but is not
        // finite.
        const bool number = !text.empty() && end && *end == '\0' && std::isfinite(value);
        const bool inRange = (leastExcluded ? value > least : value >= least) && value <= most;
        if (number && inRange) return std::string();
        return "expected seconds " + range + ", got " + text;
      },
      "SECONDS " + range);
}
