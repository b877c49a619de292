#pragma once
// Helpers for tests of save files: raw SQL on a file, the names in a folder, and a game
// in another process that owns a save until it is killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/kv_store.h"
#include "engine/log.h"

// Runs SQL on the file past any store, as an editor from outside would.
inline void RunSql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

// Every file in the folder, by name.
inline std::vector<std::string> FolderNames(const std::string& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// A child process that opens the save, writes the values and then waits, owning the
// save, until it is killed. ready() once every value is written.
class SaveOwner {
 public:
  SaveOwner(const std::string& path, const std::vector<std::pair<std::string, int>>& values) {
    int report[2];
    if (pipe(report) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(report[0]);
      engine::RecordingLog log;
      auto store = engine::SqliteKvStore::Open(path, log);
      if (!store) _exit(2);
      for (const auto& [key, value] : values)
        if (!store->Set(key, value)) _exit(3);
      const char done = 1;
      if (write(report[1], &done, 1) != 1) _exit(4);
      for (;;) pause();
    }
    close(report[1]);
    char done = 0;
    ready_ = pid_ > 0 && read(report[0], &done, 1) == 1;
    close(report[0]);
  }
  ~SaveOwner() { Kill(); }
  SaveOwner(const SaveOwner&) = delete;
  SaveOwner& operator=(const SaveOwner&) = delete;

  bool ready() const { return ready_; }
  // Ends it outright, as a crash would; true when it died of the kill.
  bool Kill() {
    if (pid_ <= 0) return false;
    kill(pid_, SIGKILL);
    int status = 0;
    const bool killed = waitpid(pid_, &status, 0) == pid_ && WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    pid_ = -1;
    return killed;
  }

 private:
  pid_t pid_ = -1;
  bool ready_ = false;
};
