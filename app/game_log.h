#pragma once
// The window's developer log: the game's diagnostic lines (ad preloads, refused maps, ...)
// go to a file beside the save, not to the terminal the player started the game from.
#include <cstdio>
#include <string>
#include <string_view>

#include "engine/log.h"

// "<folder of the save>/xueba.log".
std::string GameLogPath(const std::string& savePath);

// Appends lines to its file; a file that cannot be opened sends them to `fallback`.
class FileLog : public engine::Log {
 public:
  FileLog(const std::string& path, engine::Log& fallback);
  ~FileLog() override;
  FileLog(const FileLog&) = delete;
  FileLog& operator=(const FileLog&) = delete;
  void Write(std::string_view line) override;
  bool opened() const { return file_ != nullptr; }

 private:
  std::FILE* file_ = nullptr;
  engine::Log& fallback_;
};
