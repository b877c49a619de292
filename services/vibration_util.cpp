/*
 * Pulses the vibration device if the switch is on and a device exists.
 */
#include "services/vibration_util.h"

#include "engine/services.h"

void VibrationUtil::OnShock() {
  if (!shockIsOn) return;
  if (engine::Vibration* device = engine::Services::Get().vibration) device->Vibrate();
}
