// The program never reports progress as kept when the save did not take it: a full disk
// fails the command with a message, and a save another xueba owns is refused.
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/kv_store.h"
#include "engine/log.h"
#include "program_run.h"
#include "temp_folder.h"

namespace {

// Files may grow to this size and no further, as on a file system that is full: just
// enough for SQLite's shared index.
constexpr rlim_t kFullDiskBytes = 32768;

void LimitFileSize() {
  const rlimit limit{kFullDiskBytes, kFullDiskBytes};
  setrlimit(RLIMIT_FSIZE, &limit);
  signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the program
}

const std::string kData = XUEBA_ASSETS_DATA_DIR;

// A save whose log, left unchecked-in by a game that stopped, has grown to the limit:
// the next commit no longer fits.
void NearlyFullSave(const std::string& path) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  ASSERT_EQ(sqlite3_exec(db,
                         "PRAGMA journal_mode=WAL;"
                         "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  constexpr uintmax_t kFrame = 4096 + 24;
  for (int i = 0; std::filesystem::file_size(path + "-wal") + kFrame <= kFullDiskBytes; ++i) {
    const std::string insert = "INSERT INTO kv VALUES('filler" + std::to_string(i) + "', 0)";
    ASSERT_EQ(sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  }
  sqlite3_close(db);
}

}  // namespace

TEST(SaveFailure, CommandsOnAFullDiskSayProgressWasNotSavedAndFail) {
  struct Case {
    std::vector<std::string> args;
    const char* lastLineBeforeTheFailure;
  };
  const Case cases[] = {
      {{"sim", "--campaign", "4"}, "battle 1 level=1 result=victory"},
      {{"sim", "--level", "1"}, "result=victory level=1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args[1]);
    TempFolder folder;
    const std::string save = folder / "progress.db";
    NearlyFullSave(save);
    std::vector<std::string> args = {"--no-analytics"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    args.insert(args.end(), {"--save", save, "--data", kData});
    const ProgramRun run = RunXuebaPrepared(args, LimitFileSize);
    EXPECT_EQ(run.code, 1) << run.out;
    EXPECT_NE(run.out.find(c.lastLineBeforeTheFailure), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("progress could not be saved"), std::string::npos) << run.out;
    EXPECT_EQ(run.out.find("campaign levelInfo="), std::string::npos) << run.out;
  }
}

TEST(SaveFailure, ASaveOwnedByAnotherXuebaIsRefusedWithExitCode2) {
  TempFolder folder;
  const std::string save = folder / "progress.db";
  engine::RecordingLog log;
  auto owner = engine::SqliteKvStore::Open(save, log);  // this test's process owns it
  ASSERT_TRUE(owner);
  ASSERT_TRUE(owner->Set("CoinGold", 500));
  const std::vector<std::vector<std::string>> commands = {
      {"sim", "--level", "1", "--save", save, "--data", kData},
      {"sim", "--campaign", "1", "--save", save, "--data", kData},
      {"--save", save, "--data", kData},  // the window
  };
  for (const auto& command : commands) {
    SCOPED_TRACE(command[0] + " " + command[1]);
    std::vector<std::string> args = {"--no-analytics"};
    args.insert(args.end(), command.begin(), command.end());
    const ProgramRun run = RunXuebaPrepared(args, nullptr, 60);
    EXPECT_EQ(run.code, 2) << run.out;
    EXPECT_NE(run.out.find("the save " + save + " is in use by another xueba"), std::string::npos) << run.out;
  }
  // The owner's progress is untouched, and it goes on writing.
  EXPECT_EQ(owner->Get("CoinGold"), 500);
  EXPECT_TRUE(owner->Set("CoinGold", 600));
  owner.reset();
  EXPECT_EQ(engine::SqliteKvStore::Open(save, log)->Get("CoinGold"), 600);
}
