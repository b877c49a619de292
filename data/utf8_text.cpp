#include "data/utf8_text.h"

bool IsUtf8(std::string_view text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto c = static_cast<unsigned char>(text[i]);
    int follow = 0;
    unsigned min = 0;
    if (c < 0x80) {
      ++i;
      continue;
    } else if ((c & 0xE0) == 0xC0) {
      follow = 1, min = 0x80;
    } else if ((c & 0xF0) == 0xE0) {
      follow = 2, min = 0x800;
    } else if ((c & 0xF8) == 0xF0) {
      follow = 3, min = 0x10000;
    } else {
      return false;
    }
    if (i + follow >= text.size()) return false;
    unsigned code = c & (0x3F >> follow);
    for (int k = 1; k <= follow; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      code = (code << 6) | (b & 0x3F);
    }
    if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += follow + 1;
  }
  return true;
}
