#pragma once
// The machine's own calendar, and dates written on the command line. Only the front end
// reads the clock; the game asks the date service.
#include <optional>
#include <string>

#include "engine/services.h"

class LocalDate : public engine::DateService {
 public:
  engine::CalendarDate Today() override;
};

// "2026-03-05" as a date; nothing for anything else (a wrong form or a day the month lacks).
std::optional<engine::CalendarDate> ParseDate(const std::string& text);
