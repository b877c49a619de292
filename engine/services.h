#pragma once
// Everything the game needs of the device, reached through one object, so a test
// swaps in an in-memory store, a fixture folder, a fixed seed and recording fakes.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data_folder.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/random.h"

namespace engine {

// A day of the calendar: year, month 1..12, day 1..31.
struct CalendarDate {
  int year = 0;
  int month = 0;
  int day = 0;
  // The date written as one number, yyyymmdd (2026-03-05 is 20260305).
  int Yyyymmdd() const { return year * 10000 + month * 100 + day; }
  bool operator==(const CalendarDate&) const = default;
};

class DateService {
 public:
  virtual ~DateService() = default;
  virtual CalendarDate Today() = 0;  // the device's local date
  int DayOfMonth() { return Today().day; }
};

class Vibration {
 public:
  virtual ~Vibration() = default;
  virtual void Vibrate() = 0;  // one short pulse
};

class Audio {
 public:
  virtual ~Audio() = default;
  virtual void PlayMusic(std::string_view soundPath, bool loop) = 0;  // "Music/..."
  virtual void StopMusic() = 0;
  virtual void PlaySound(std::string_view soundPath) = 0;
  virtual void SetMuted(bool muted) = 0;
};

class Analytics {
 public:
  virtual ~Analytics() = default;
  virtual void Start(std::string_view appKey, std::string_view channel) = 0;
  virtual void Event(std::string_view id, std::string_view value) = 0;
};

class Ads {
 public:
  virtual ~Ads() = default;
  virtual void Preload(std::string_view request) = 0;  // nothing waits for it
};

struct Services {
  KvStore* store = nullptr;
  DataFolder* data = nullptr;
  Random* random = nullptr;
  Log* log = nullptr;
  DateService* date = nullptr;
  Vibration* vibration = nullptr;
  Audio* audio = nullptr;
  Analytics* analytics = nullptr;
  Ads* ads = nullptr;

  // The services in use on this thread. Before anything installs its own, a default set of fakes
  // (memory store, empty data folder, seed 1, stderr log, silent device) is in use.
  static Services& Get();
  // Installs a set; returns the previous one.
  static Services Install(const Services& services);
};

// Recording fakes, for tests and headless runs.
class FixedDate : public DateService {
 public:
  explicit FixedDate(CalendarDate date = {2026, 1, 1}) : date(date) {}
  CalendarDate Today() override { return date; }
  CalendarDate date;
};

class RecordingVibration : public Vibration {
 public:
  void Vibrate() override { ++pulses; }
  int pulses = 0;
};

class RecordingAudio : public Audio {
 public:
  void PlayMusic(std::string_view p, bool loop) override { music = std::string(p); looping = loop; }
  void StopMusic() override { music.clear(); }
  void PlaySound(std::string_view p) override { sounds.emplace_back(p); }
  void SetMuted(bool m) override { muted = m; }
  std::string music;
  bool looping = false;
  bool muted = false;
  std::vector<std::string> sounds;
};

class RecordingAnalytics : public Analytics {
 public:
  struct Record {
    std::string id, value;
  };
  void Start(std::string_view key, std::string_view ch) override { appKey = std::string(key); channel = std::string(ch); started = true; }
  void Event(std::string_view id, std::string_view value) override { events.push_back({std::string(id), std::string(value)}); }
  bool started = false;
  std::string appKey, channel;
  std::vector<Record> events;
};

class RecordingAds : public Ads {
 public:
  void Preload(std::string_view r) override { requests.emplace_back(r); }
  std::vector<std::string> requests;
};

// A whole set of fakes that installs itself for its lifetime (tests, headless tools).
class FakeServices {
 public:
  explicit FakeServices(std::string dataRoot = {}, uint64_t seed = 1);
  ~FakeServices();
  FakeServices(const FakeServices&) = delete;
  FakeServices& operator=(const FakeServices&) = delete;

  MemoryKvStore store;
  DataFolder data;
  Random random;
  RecordingLog log;
  FixedDate date;
  RecordingVibration vibration;
  RecordingAudio audio;
  RecordingAnalytics analytics;
  RecordingAds ads;

 private:
  Services previous_;
};

}  // namespace engine
