/*
 * Turns decimal text into a float and back by way of whole-number arithmetic, so no locale's
 * decimal sign gets in.
 */
#include "board/decimal_text.h"

#include <cmath>
#include <cstdint>

std::optional<float> ParseDecimal(std::string_view text) {
  size_t i = 0;
  bool negative = false;
  if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
  int64_t mantissa = 0;
  int digits = 0, fraction = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      // Zeros in front count as digits too, and the limit keeps the mantissa well inside an int64.
      if (++digits > 15) return std::nullopt;
      mantissa = mantissa * 10 + (c - '0');
      if (point) ++fraction;
    } else {
      return std::nullopt;
    }
  }
  if (digits == 0) return std::nullopt;
  // "2.35" gives 235 with two fraction digits, so 235 / 100.
  const double value = static_cast<double>(mantissa) / std::pow(10.0, fraction);
  return static_cast<float>(negative ? -value : value);
}

std::string ShortestDecimal(float value) {
  if (!std::isfinite(value)) return "0";
  for (int places = 0; places <= 9; ++places) {
    const double scale = std::pow(10.0, places);
    const double scaled = std::round(static_cast<double>(value) * scale);
    if (std::fabs(scaled) > 9e15) break;
    if (static_cast<float>(scaled / scale) != value) continue;
    const bool negative = scaled < 0;
    const auto whole = static_cast<int64_t>(std::fabs(scaled));
    const auto unit = static_cast<int64_t>(scale);
    std::string digits = std::to_string(whole / unit);
    if (places > 0) {
      // For 2.05, scaled is 205 and unit 100: 205 % 100 + 100 is 105, and dropping its first digit
      // leaves "05".
      const std::string fraction = std::to_string(whole % unit + unit);  // leading "1" keeps the zeros
      digits += "." + fraction.substr(1);
    }
    return negative && scaled != 0 ? "-" + digits : digits;
  }
  // Whole values too large for the loop end here, and the clamp keeps 1e30 within what an int64
  // holds.
  return std::to_string(static_cast<int64_t>(std::fmax(-9e18f, std::fmin(value, 9e18f))));
}
