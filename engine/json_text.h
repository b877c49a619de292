#pragma once
// JSON text for the line formats the game writes (analytics, battle traces).
#include <string>
#include <string_view>

namespace engine {

// A JSON string literal of the text (quotes, backslashes and control bytes escaped; a byte
// that is no part of a well-formed UTF-8 character becomes U+FFFD).
std::string JsonString(std::string_view text);

}  // namespace engine
