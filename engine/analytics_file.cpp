#include "engine/analytics_file.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {

// UTC wall-clock time stamp, e.g. "2026-12-23T01:40:00Z". Only this device-facing
// backend reads the wall clock; the game itself never does.
std::string UtcNow() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm parts{};
  gmtime_r(&now, &parts);
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &parts);
  return text;
}

}  // namespace

std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

void FileAnalytics::Start(std::string_view appKey, std::string_view channel) {
  app_key_ = std::string(appKey);
  channel_ = std::string(channel);
}

void FileAnalytics::Event(std::string_view id, std::string_view value) {
  std::error_code ec;
  const std::filesystem::path file(path_);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  // A full disk or a read-only folder loses the event, never the game.
  if (!out) return;
  out << "{\"time\":" << JsonString(UtcNow()) << ",\"id\":" << JsonString(id) << ",\"value\":" << JsonString(value)
      << ",\"channel\":" << JsonString(channel_) << "}\n";
}

void LogAds::Preload(std::string_view request) {
  Services::Get().log->Write("ad preload: " + std::string(request));
}

}  // namespace engine
