/*
 * Gives the local calendar day and turns a strictly formed text into a date. ParseDate checks
 * length and dashes, then digits, then the calendar, and each check makes the next one's indexing
 * and conversion valid.
 */
#include "app/local_date.h"

#include <ctime>

namespace {

bool IsDigits(const std::string& text, size_t from, size_t count) {
  for (size_t i = from; i < from + count; ++i)
    if (text[i] < '0' || text[i] > '9') return false;
  return true;
}

int DaysIn(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : kDays[month - 1];
}

}  // namespace

engine::CalendarDate LocalDate::Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  // tm counts years from 1900 and months from 0, so March 2026 arrives as 126 and 2.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

std::optional<engine::CalendarDate> ParseDate(const std::string& text) {
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  if (!IsDigits(text, 0, 4) || !IsDigits(text, 5, 2) || !IsDigits(text, 8, 2)) return std::nullopt;
  const engine::CalendarDate date{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2))};
  // The month is checked before DaysIn, which uses it as a table index.
  if (date.year < 1 || date.month < 1 || date.month > 12 || date.day < 1 || date.day > DaysIn(date.year, date.month))
    return std::nullopt;
  return date;
}
