/*
 * Formats a time point as UTC text.
 */
#include "engine/utc_time.h"

#include <ctime>

namespace engine {

std::string UtcText(const char* format, std::chrono::system_clock::time_point when) {
  const std::time_t seconds = std::chrono::system_clock::to_time_t(when);
  std::tm utc{};
  gmtime_r(&seconds, &utc);
  char text[64];
  // strftime returns 0 when the result overflows the buffer, which yields an empty string.
  return std::string(text, std::strftime(text, sizeof text, format, &utc));
}

}  // namespace engine
