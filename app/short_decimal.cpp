/*
 * Rounds to two decimals, then strips zeros and a bare point: 90.00 becomes 90.
 */
#include "app/short_decimal.h"

#include <cstdio>

std::string ShortDecimal(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", value);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text;
}
