/*
 * Installs its own analytics and ads on construction and puts the previous set back on
 * destruction, so overlapping instances must end in reverse order.
 */
#include "app/device_services.h"

#include "engine/paths.h"

bool& AnalyticsEnabled() {
  static bool enabled = true;
  return enabled;
}

DeviceServices::DeviceServices() : file_analytics_(engine::StateDir() + "/analytics.jsonl") {
  engine::Services chosen = engine::Services::Get();
  chosen.analytics = AnalyticsEnabled() ? static_cast<engine::Analytics*>(&file_analytics_) : &no_analytics_;
  chosen.ads = &ads_;
  previous_ = engine::Services::Install(chosen);
}

DeviceServices::~DeviceServices() { engine::Services::Install(previous_); }
