/*
 * Steps through the text one sequence at a time; a length of 0 marks a malformed one and ends the
 * walk.
 */
#include "data/utf8_text.h"

#include "engine/utf8_sequence.h"

bool IsUtf8(std::string_view text) {
  for (size_t i = 0; i < text.size();) {
    const size_t length = engine::Utf8SequenceLength(text, i);
    if (length == 0) return false;
    i += length;
  }
  return true;
}
