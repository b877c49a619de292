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

EM_JS(int, LocalDayOfMonth, (), { return new Date().getDate(); });

int BrowserDate::DayOfMonth() { return LocalDayOfMonth(); }

}  // namespace web
