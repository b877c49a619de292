/*
 * Runs save-info inside the test process on saves built in temporary folders, and checks the exit
 * code, the printed key=value lines and the error message. A test first makes its save and lets go
 * of it, then runs the command; several then compare the folder's names or the save's bytes with
 * those from before, since the command may only read. Two tests differ: one runs the command in a
 * forked child that gives up its write rights, the other while a SaveOwner still holds the save.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "app/commands.h"
#include "engine/kv_store.h"
#include "engine/log.h"
#include "tests/command_parse.h"
#include "tests/save_fixture.h"
#include "tests/temp_folder.h"

namespace {

ParsedCommand RunSaveInfo(std::vector<std::string> args) { return ParseCommand(AddSaveInfoCommand, std::move(args)); }

// The store closes when this returns, so the command that follows finds the save free. Values are
// set in order, so a key given twice keeps the later one: Coin 300, then Coin 350, leaves 350.
void WriteSave(const std::string& path, const std::vector<std::pair<std::string, int>>& values) {
  engine::RecordingLog log;
  auto store = engine::SqliteKvStore::Open(path, log);
  // A failed assertion here ends only this helper; the calling test goes on without its save.
  ASSERT_NE(store, nullptr);
  for (const auto& [key, value] : values) store->Set(key, value);
}

// Points the default save into a folder of the test's own for as long as it lives.
class ScopedDataHome {
 public:
  explicit ScopedDataHome(const std::string& folder) {
    // The old value is copied before setenv, which may invalidate the pointer getenv gave. The
    // comma joins both assignments under the one if.
    if (const char* old = std::getenv("XDG_DATA_HOME")) old_ = old, had_ = true;
    setenv("XDG_DATA_HOME", folder.c_str(), 1);
  }
  // had_ tells a variable that was unset from one that was set to nothing, so each is put back as
  // it was.
  ~ScopedDataHome() { had_ ? setenv("XDG_DATA_HOME", old_.c_str(), 1) : unsetenv("XDG_DATA_HOME"); }

 private:
  std::string old_;
  bool had_ = false;
};

}  // namespace

TEST(SaveInfo, PrintsEveryKeySortedByKey) {
  TempFolder folder;
  const std::string save = folder / "progress.db";
  WriteSave(save, {{"levelInfo", 12}, {"Coin", 300}, {"subjectunlock1", 1}, {"ArtSkil", -4}, {"Coin", 350}});

  const ParsedCommand result = RunSaveInfo({"save-info", "--save", save});
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.out, "ArtSkil=-4\nCoin=350\nlevelInfo=12\nsubjectunlock1=1\n");
}

// The parent folder is missing too, so this also catches a command that makes the folder before it
// looks for the save.
TEST(SaveInfo, MissingSavePrintsNothingAndCreatesNothing) {
  TempFolder folder;
  const std::string save = folder / "nowhere/progress.db";

  const ParsedCommand result = RunSaveInfo({"save-info", "--save", save});
  EXPECT_EQ(result.code, 0);
  EXPECT_EQ(result.out, "");
  EXPECT_FALSE(std::filesystem::exists(folder / "nowhere"));
}

TEST(SaveInfo, ReadsTheDefaultSaveUnderTheDataHome) {
  TempFolder folder;
  ScopedDataHome home(folder.path());
  EXPECT_EQ(RunSaveInfo({"save-info"}).out, "");
  EXPECT_FALSE(std::filesystem::exists(folder / "xueba"));

  // The first run left no xueba folder behind, so opening the store here has to create it.
  WriteSave(folder / "xueba/progress.db", {{"maxlevel", 70}});
  EXPECT_EQ(RunSaveInfo({"save-info"}).out, "maxlevel=70\n");
}

namespace {

// Runs save-info in a child process after `prepare`, which may give up rights the
// test has; returns the exit code and what it printed.
ParsedCommand SaveInfoInChild(const std::string& save, void (*prepare)()) {
  // The child writes its result to output[1] and the parent reads it from output[0]. The report is
  // the exit code on the first line and the printed text after it: "0\nmaxlevel=50\n" becomes code
  // 0 and "maxlevel=50\n". The command's message is not passed on.
  int output[2];
  if (pipe(output) != 0) return {-1, "pipe", "", ""};
  const pid_t child = fork();
  if (child == 0) {
    close(output[0]);
    prepare();
    const ParsedCommand run = RunSaveInfo({"save-info", "--save", save});
    const std::string report = std::to_string(run.code) + "\n" + run.out;
    // _exit ends the child here; by returning it would run the rest of the test a second time and
    // remove the parent's temporary folder.
    _exit(write(output[1], report.data(), report.size()) == static_cast<ssize_t>(report.size()) ? 0 : 1);
  }
  // The parent must close its own writing end, or read would never see the end of the data and the
  // loop would not stop.
  close(output[1]);
  std::string report;
  char buffer[4096];
  ssize_t n;
  while ((n = read(output[0], buffer, sizeof buffer)) > 0) report.append(buffer, static_cast<size_t>(n));
  close(output[0]);
  // The wait comes after the reading: a child whose report is larger than the pipe holds would
  // otherwise block in write while the parent waits for it.
  waitpid(child, nullptr, 0);
  // A child that ended before reporting, as when prepare fails, leaves no newline; that gives code
  // -1 instead of a failing stoi.
  const size_t newline = report.find('\n');
  if (newline == std::string::npos) return {-1, "no report", "", report};
  return {std::stoi(report.substr(0, newline)), "", "", report.substr(newline + 1)};
}

}  // namespace

TEST(SaveInfo, ASoundSaveIsReadWithoutChangingOrLeavingAnything) {
  TempFolder folder;
  const std::string save = folder / "progress.db";
  WriteSave(save, {{"levelInfo", 7}});
  const std::string before = ReadBytes(save);
  // The lock file stays after the store has closed, so it belongs to the expected names both
  // before and after the run.
  ASSERT_EQ(FolderNames(folder.path()), (std::vector<std::string>{"progress.db", "progress.db.lock"}));

  EXPECT_EQ(RunSaveInfo({"save-info", "--save", save}).out, "levelInfo=7\n");
  EXPECT_EQ(ReadBytes(save), before);
  EXPECT_EQ(FolderNames(folder.path()), (std::vector<std::string>{"progress.db", "progress.db.lock"}));
}

TEST(SaveInfo, ADamagedSaveIsReportedWithExitCode1AndLeftByteForByte) {
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
    const char* said;
  };
  // The length 16 takes in the zero byte that ends SQLite's header string, so the second file has
  // a whole header and fails only on what follows it.
  const Case cases[] = {
      {"random bytes", [](const std::string& path) { WriteBytes(path, std::string(5000, '\x5a')); }, "damaged"},
      {"sqlite header then garbage",
       [](const std::string& path) { WriteBytes(path, std::string("SQLite format 3", 16) + std::string(8000, '\x33')); },
       "damaged"},
      {"kv table of another shape",
       [](const std::string& path) { RunSql(path, "CREATE TABLE kv(key INTEGER PRIMARY KEY, value TEXT);"); },
       "other columns"},
      {"a value that is no whole number",
       [](const std::string& path) {
         WriteSave(path, {{"levelInfo", 7}, {"CoinGold", 1}});
         // SQLite keeps text that is no number as text even in an INTEGER column, so the table has
         // the right shape and just this one value is wrong. Nothing is to be printed, although
         // levelInfo=7 is still readable.
         RunSql(path, "UPDATE kv SET value = 'lots' WHERE key = 'CoinGold'");
       },
       "\"CoinGold\" holds text"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::string save = folder / "progress.db";
    c.make(save);
    const std::string before = ReadBytes(save);
    const auto names = FolderNames(folder.path());

    const ParsedCommand result = RunSaveInfo({"save-info", "--save", save});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.message.find(save), std::string::npos) << result.message;
    EXPECT_NE(result.message.find(c.said), std::string::npos) << result.message;
    // EXPECT_EQ would print both binary strings on a mismatch; this form prints only the message.
    EXPECT_TRUE(ReadBytes(save) == before) << "the save's bytes changed";
    EXPECT_EQ(FolderNames(folder.path()), names);
  }
}

TEST(SaveInfo, AnUnusableSaveIsReportedWithExitCode1) {
  TempFolder folder;
  // The two links point at each other, so resolving either fails with an error. That must not be
  // taken for a missing save, which exits with 0.
  std::filesystem::create_symlink(folder / "loop-b", folder / "loop-a");
  std::filesystem::create_symlink(folder / "loop-a", folder / "loop-b");
  std::filesystem::create_directories(folder / "a-folder");
  for (const std::string& save : {folder / "loop-a", folder / "a-folder"}) {
    SCOPED_TRACE(save);
    const ParsedCommand result = RunSaveInfo({"save-info", "--save", save});
    EXPECT_EQ(result.code, 1);
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.message.find(save), std::string::npos) << result.message;
  }
  EXPECT_EQ(FolderNames(folder.path()), (std::vector<std::string>{"a-folder", "loop-a", "loop-b"}));
}

TEST(SaveInfo, AReadOnlySaveInAReadOnlyFolderIsRead) {
  TempFolder folder;
  const std::string save = folder / "progress.db";
  WriteSave(save, {{"maxlevel", 50}});
  const auto names = FolderNames(folder.path());
  // prepare is a plain function pointer, so its lambda cannot capture; a static variable is
  // reachable without a capture.
  static std::string where;
  where = folder.path();
  const ParsedCommand result = SaveInfoInChild(save, [] {
    // The modes are changed before the user is, while the child still has the right to do so. For
    // the same reason the group goes before the user: after setuid the process could no longer
    // change its group.
    chmod((where + "/progress.db").c_str(), 0444);
    chmod(where.c_str(), 0555);
    // A superuser writes anywhere; as somebody else the modes above bind.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(1);
  });
  // Removing the save needs write permission on its folder, so the rights come back before
  // TempFolder cleans up.
  std::filesystem::permissions(folder.path(), std::filesystem::perms::owner_all);
  EXPECT_EQ(result.code, 0) << result.out;
  EXPECT_EQ(result.out, "maxlevel=50\n");
  EXPECT_EQ(FolderNames(folder.path()), names);
}

TEST(SaveInfo, ASaveARunningGameOwnsIsStillRead) {
  TempFolder folder;
  const std::string save = folder / "progress.db";
  // The owner lives until the end of the test, so the read happens while the save is held. sim is
  // refused such a save with exit code 2; save-info only reads, and is let through.
  SaveOwner game(save, {{"levelInfo", 9}, {"CoinGold", 40}});
  ASSERT_TRUE(game.ready());

  const ParsedCommand result = RunSaveInfo({"save-info", "--save", save});
  EXPECT_EQ(result.code, 0) << result.message;
  EXPECT_EQ(result.out, "CoinGold=40\nlevelInfo=9\n");
}
