/*
 * Splits lines into views and parses whole numbers without throwing on bad text.
 */
#include "data/table_fields.h"

#include <charconv>

// The views point into the caller's text, which must outlive them. An empty line gives one empty
// field, and "a," gives two.
std::vector<std::string_view> SplitFields(std::string_view line, char separator) {
  std::vector<std::string_view> fields;
  size_t start = 0;
  for (;;) {
    const size_t end = line.find(separator, start);
    fields.push_back(line.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
    if (end == std::string_view::npos) return fields;
    start = end + 1;
  }
}

std::optional<int> ParseWhole(std::string_view field) {
  int value = 0;
  const char* end = field.data() + field.size();
  // Parsing stops at the first foreign character, so "12a" yields 12 but leaves result.ptr short
  // of the end and is refused.
  const auto result = std::from_chars(field.data(), end, value);
  if (field.empty() || result.ec != std::errc() || result.ptr != end) return std::nullopt;
  return value;
}
