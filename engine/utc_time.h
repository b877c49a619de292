#pragma once
// The wall clock as UTC text, for names and stamps that devices keep. The game itself
// never reads the wall clock; only backends facing files and services do.
#include <chrono>
#include <string>

namespace engine {

// `when` in UTC written with a strftime format, e.g. "%Y%m%dT%H%M%SZ".
std::string UtcText(const char* format, std::chrono::system_clock::time_point when = std::chrono::system_clock::now());

}  // namespace engine
