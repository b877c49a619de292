/*
 * Writes log lines to a stream, and searches recorded ones.
 */
#include "engine/log.h"

namespace engine {

void StreamLog::Write(std::string_view line) {
  if (!out_) return;
  std::fwrite(line.data(), 1, line.size(), out_);
  std::fputc('\n', out_);
  // Empties the stdio buffer, so a later abort cannot lose the line.
  std::fflush(out_);
}

bool RecordingLog::Contains(std::string_view text) const {
  for (const auto& line : lines) {
    if (line.find(text) != std::string::npos) return true;
  }
  return false;
}

}  // namespace engine
