#pragma once
// The device-facing services of a real run (analytics file, ad preload log), installed
// over the current set for the object's lifetime; the store and the rest stay as they are.
#include "engine/analytics_file.h"
#include "engine/services.h"

// Off with --no-analytics.
bool& AnalyticsEnabled();

class DeviceServices {
 public:
  DeviceServices();
  ~DeviceServices();
  DeviceServices(const DeviceServices&) = delete;
  DeviceServices& operator=(const DeviceServices&) = delete;

 private:
  engine::FileAnalytics file_analytics_;
  engine::NoAnalytics no_analytics_;
  engine::LogAds ads_;
  engine::Services previous_;
};
