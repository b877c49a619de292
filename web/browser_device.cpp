#include "web/browser_device.h"

#include <emscripten.h>

namespace web {
namespace {

constexpr int kPulseMs = 40;

}  // namespace

// Phones without a vibration motor, and desktop browsers, have no navigator.vibrate.
EM_JS(void, VibrateFor, (int ms), {
  if (typeof navigator !== 'undefined' && typeof navigator.vibrate === 'function') navigator.vibrate(ms);
});

void BrowserVibration::Vibrate() { VibrateFor(kPulseMs); }

// The browser's local date as yyyymmdd.
EM_JS(int, LocalDateNumber, (), {
  const now = new Date();
  return now.getFullYear() * 10000 + (now.getMonth() + 1) * 100 + now.getDate();
});

engine::CalendarDate BrowserDate::Today() {
  const int date = LocalDateNumber();
  return {date / 10000, date / 100 % 100, date % 100};
}

}  // namespace web
