#pragma once
// The parts of the device the browser offers: the vibration call where it exists, and the
// local calendar.
#include "engine/services.h"

namespace web {

class BrowserVibration : public engine::Vibration {
 public:
  void Vibrate() override;
};

class BrowserDate : public engine::DateService {
 public:
  int DayOfMonth() override;
};

}  // namespace web
