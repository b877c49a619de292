/*
 * Measures and validates one UTF-8 character; `at` must lie inside the text.
 */
#include "engine/utf8_sequence.h"

namespace engine {

size_t Utf8SequenceLength(std::string_view text, size_t at) {
  const auto c = static_cast<unsigned char>(text[at]);
  size_t follow = 0;
  unsigned min = 0;
  if (c < 0x80) return 1;
  if ((c & 0xE0) == 0xC0) {
    follow = 1, min = 0x80;
  } else if ((c & 0xF0) == 0xE0) {
    follow = 2, min = 0x800;
  } else if ((c & 0xF8) == 0xF0) {
    follow = 3, min = 0x10000;
  } else {
    return 0;
  }
  if (at + follow >= text.size()) return 0;
  // Keeps the lead byte's payload bits: with follow = 2 the mask is 0x0F.
  unsigned code = c & (0x3F >> follow);
  for (size_t k = 1; k <= follow; ++k) {
    const auto b = static_cast<unsigned char>(text[at + k]);
    if ((b & 0xC0) != 0x80) return 0;
    code = (code << 6) | (b & 0x3F);
  }
  // min catches overlong forms: C0 80 decodes to 0, below 0x80.
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return follow + 1;
}

}  // namespace engine
