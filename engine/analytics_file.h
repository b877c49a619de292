#pragma once
// The analytics backend of a real run: every event becomes one JSON line
// {"time":…,"id":…,"value":…,"channel":…} appended to a file. The app key belongs to
// a remote transport; it is never written anywhere.
#include <string>
#include <string_view>

#include "engine/services.h"

namespace engine {

class FileAnalytics : public Analytics {
 public:
  // The file (and its folder) is made on the first event.
  explicit FileAnalytics(std::string path) : path_(std::move(path)) {}
  void Start(std::string_view appKey, std::string_view channel) override;
  void Event(std::string_view id, std::string_view value) override;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
  std::string channel_;
};

// Turned off (--no-analytics): events go nowhere.
class NoAnalytics : public Analytics {
 public:
  void Start(std::string_view, std::string_view) override {}
  void Event(std::string_view, std::string_view) override {}
};

// The ad-mediation stand-in: nothing is fetched, each preload request is noted in the
// developer log so a run shows when the game would have asked.
class LogAds : public Ads {
 public:
  void Preload(std::string_view request) override;
};

}  // namespace engine
