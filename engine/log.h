#pragma once
// The developer log: diagnostic lines, never shown to the player.
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Log {
 public:
  virtual ~Log() = default;
  virtual void Write(std::string_view line) = 0;
};

// Writes lines to a stream (stderr by default) or drops them.
class StreamLog : public Log {
 public:
  explicit StreamLog(std::FILE* out = stderr) : out_(out) {}
  void Write(std::string_view line) override;

 private:
  std::FILE* out_;
};

// Keeps every line, for tests.
class RecordingLog : public Log {
 public:
  void Write(std::string_view line) override { lines.emplace_back(line); }
  bool Contains(std::string_view text) const;
  std::vector<std::string> lines;
};

}  // namespace engine
