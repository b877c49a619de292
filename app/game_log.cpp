/*
 * Appends diagnostic lines to a file, or passes them to the fallback log when the file did not
 * open. The fallback is held by reference and must outlive the FileLog.
 */
#include "app/game_log.h"

#include <filesystem>

std::string GameLogPath(const std::string& savePath) {
  return (std::filesystem::path(savePath).parent_path() / "xueba.log").string();
}

FileLog::FileLog(const std::string& path, engine::Log& fallback) : fallback_(fallback) {
  file_ = std::fopen(path.c_str(), "a");
  if (!file_) fallback_.Write("xueba: cannot write the log " + path + "; its lines follow here");
}

FileLog::~FileLog() {
  if (file_) std::fclose(file_);
}

void FileLog::Write(std::string_view line) {
  if (!file_) {
    fallback_.Write(line);
    return;
  }
  std::fwrite(line.data(), 1, line.size(), file_);
  std::fputc('\n', file_);
  // Flushed per line, so earlier lines survive a crash of the program.
  std::fflush(file_);
}
