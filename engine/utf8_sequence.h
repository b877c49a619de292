#pragma once
// Reading UTF-8 one character at a time.
#include <cstddef>
#include <string_view>

namespace engine {

// The byte length of the well-formed UTF-8 character starting at `at`; 0 for a stray
// continuation byte, a character cut short, an overlong form, a surrogate or a code point
// past U+10FFFF.
size_t Utf8SequenceLength(std::string_view text, size_t at);

}  // namespace engine
