#include "engine/services.h"

namespace engine {

namespace {

// What runs before anyone installs a set: harmless fakes, and a log that is still seen.
struct DefaultServices {
  MemoryKvStore store;
  DataFolder data;
  Random random{1};
  StreamLog log{stderr};
  FixedDate date;
  RecordingVibration vibration;
  RecordingAudio audio;
  RecordingAnalytics analytics;
  RecordingAds ads;
};

}  // namespace

// Per thread: battles on different threads each install their own set.
Services& Services::Get() {
  thread_local DefaultServices defaults;
  thread_local Services current{&defaults.store, &defaults.data,      &defaults.random,
                          &defaults.log,   &defaults.date,      &defaults.vibration,
                          &defaults.audio, &defaults.analytics, &defaults.ads};
  return current;
}

Services Services::Install(const Services& services) {
  Services previous = Get();
  Get() = services;
  return previous;
}

FakeServices::FakeServices(std::string dataRoot, uint64_t seed)
    : data(std::move(dataRoot)), random(seed) {
  previous_ = Services::Install(
      {&store, &data, &random, &log, &date, &vibration, &audio, &analytics, &ads});
}

FakeServices::~FakeServices() { Services::Install(previous_); }

}  // namespace engine
