/*
 * Appends events to a local file, opening it afresh for each one, and sends ad preload requests to
 * the log. Start sets the channel that later events carry, so an event written before it has an
 * empty channel.
 */
#include "engine/analytics_file.h"

#include <filesystem>
#include <fstream>

#include "engine/json_text.h"
#include "engine/utc_time.h"

namespace engine {

void FileAnalytics::Start(std::string_view /*appKey*/, std::string_view channel) { channel_ = std::string(channel); }

void FileAnalytics::Event(std::string_view id, std::string_view value) {
  // A folder error is not examined here; the failed open below catches it.
  std::error_code ec;
  const std::filesystem::path file(path_);
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  // A full disk or a read-only folder loses the event, never the game.
  if (!out) return;
  out << "{\"time\":" << JsonString(UtcText("%Y-%m-%dT%H:%M:%SZ")) << ",\"id\":" << JsonString(id) << ",\"value\":" << JsonString(value)
      << ",\"channel\":" << JsonString(channel_) << "}\n";
}

void LogAds::Preload(std::string_view request) {
  Services::Get().log->Write("ad preload: " + std::string(request));
}

}  // namespace engine
