/*
 * Puts the key-value stores through reading, writing, batching, damage, a full disk and sudden
 * death. Both stores run the same exercise and must list the same sorted entries; the rest
 * concerns the SQLite store and its file. Those tests often shape or break the file from outside,
 * open it through SqliteKvStore::Open, then judge the store, the log lines and the files left in
 * the folder. Open refuses a file that a live store still holds, even in this process, so a test
 * drops one store before it opens the next.
 */
#include "engine/kv_store.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "engine/log.h"
#include "engine/utc_time.h"
#include "save_fixture.h"
#include "temp_folder.h"

using engine::MemoryKvStore;
using engine::RecordingLog;
using engine::SqliteKvStore;

namespace {

constexpr int32_t kMin = std::numeric_limits<int32_t>::min();
constexpr int32_t kMax = std::numeric_limits<int32_t>::max();

using Entries = std::vector<std::pair<std::string, int32_t>>;

// Writes, overwrites and reads back through any store.
void ExerciseStore(engine::KvStore& store) {
  // Find tells an absent key from a stored one, while Get turns absence into 0; the later check on
  // "zero" holds Find to giving 0 and not nullopt.
  EXPECT_EQ(store.Find("levelInfo"), std::nullopt);
  EXPECT_EQ(store.Get("levelInfo"), 0);
  // Eight writes over seven keys, as levelInfo goes to 12 and later to 13. The two ends of
  // int32_t, an empty key and a key beyond ASCII must work like the others.
  for (auto [key, value] : Entries{{"levelInfo", 12}, {"coin", -1}, {"min", kMin}, {"max", kMax},
                                   {"zero", 0}, {"科目1", 7}, {"", 3}, {"levelInfo", 13}}) {
    EXPECT_TRUE(store.Set(key, value)) << key;
  }
  EXPECT_EQ(store.Find("zero"), 0);
  EXPECT_EQ(store.Get("levelInfo"), 13);
}

// What ExerciseStore leaves, in byte order of the keys: the empty key first, the one that starts
// with a non-ASCII byte last.
const Entries kExercised = {{"", 3},         {"coin", -1}, {"levelInfo", 13}, {"max", kMax},
                            {"min", kMin},   {"zero", 0},  {"科目1", 7}};

// Gives "ok" for a sound file, otherwise the first problem SQLite reports or the reason the check
// could not run. It opens read-only, so a missing file is not created and gives "cannot open".
std::string IntegrityCheck(const std::string& path) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
      // The text belongs to the statement and dies with sqlite3_finalize, so it is copied into the
      // string first.
      result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    } else {
      result = sqlite3_errmsg(db);
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return result;
}

// A healthy store file of many pages, written in one go.
void FillStoreFile(const std::string& path) {
  // The recursive query makes 3001 rows, key0 to key3000. WITHOUT ROWID keeps them in the primary
  // key's own tree, so they lie in the key order that a later case breaks.
  RunSql(path,
         "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID;"
         "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i + 1 FROM n WHERE i < 3000)"
         "  INSERT INTO kv SELECT 'key' || i, i FROM n;");
  ASSERT_EQ(IntegrityCheck(path), "ok");
  // More than 32768 bytes, so the cases that halve the file or overwrite bytes 12288 to 20479 hit
  // real content.
  ASSERT_GT(std::filesystem::file_size(path), 8 * 4096u);
}

// A fixed xorshift sequence: the same size gives the same bytes again, and a shorter result is the
// beginning of a longer one. A test relies on this when it calls the function a second time for
// the expected content.
std::string RandomBytes(size_t size) {
  std::string bytes(size, '\0');
  uint32_t x = 2463534242u;
  for (auto& b : bytes) {
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    b = static_cast<char>(x);
  }
  return bytes;
}

// Whether name is path + ".corrupt-YYYYMMDDTHHMMSSZ" followed by suffix.
bool IsMovedAsideName(const std::string& name, const std::string& path, const std::string& suffix = "") {
  const std::string prefix = path + ".corrupt-";
  // The stamp is 8 digits, T, 6 digits and Z, so 16 characters with T at index 8 and Z at index
  // 15. Checking the exact length first keeps the indexing below in range and turns down a name
  // with "-wal" or "-1" behind it unless that suffix is asked for.
  if (name.size() != prefix.size() + 16 + suffix.size() || name.rfind(prefix, 0) != 0) return false;
  for (size_t i = 0; i < 16; ++i) {
    const char c = name[prefix.size() + i];
    const bool fits = i == 8 ? c == 'T' : i == 15 ? c == 'Z' : std::isdigit(static_cast<unsigned char>(c)) != 0;
    if (!fits) return false;
  }
  return name.compare(prefix.size() + 16, std::string::npos, suffix) == 0;
}

// A store file of its own in a fresh folder, and a log that keeps what the store says.
class SqliteStore : public ::testing::Test {
 protected:
  // path is built from temp, so temp has to be declared first.
  TempFolder temp;
  const std::string path = temp / "progress.db";
  RecordingLog log;
};

}  // namespace

TEST(MemoryKvStore, KeepsValuesAndListsThemSorted) {
  MemoryKvStore store;
  ExerciseStore(store);
  EXPECT_EQ(store.All(), kExercised);
}

TEST_F(SqliteStore, ValuesSurviveReopening) {
  {
    // The inner scope closes this store and gives up its claim on the file; otherwise the second
    // Open would be refused.
    auto store = SqliteKvStore::Open(path, log);
    ASSERT_TRUE(store);
    ExerciseStore(*store);
    EXPECT_EQ(store->All(), kExercised);
  }
  auto store = SqliteKvStore::Open(path, log);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->All(), kExercised);
  EXPECT_EQ(store->Find("min"), kMin);
  EXPECT_EQ(store->Find("max"), kMax);
  EXPECT_EQ(store->movedAside(), "");
  EXPECT_TRUE(log.lines.empty()) << log.lines.front();
  EXPECT_EQ(IntegrityCheck(path), "ok");
}

TEST_F(SqliteStore, AnEmptyFileIsABlankStoreNotADamagedOne) {
  // What a start killed right after making the file leaves behind.
  WriteBytes(path, "");
  // SQLite takes a file of zero bytes for a new database, so Open has to build its table here and
  // not treat the missing one as damage.
  auto store = SqliteKvStore::Open(path, log);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->movedAside(), "");
  EXPECT_TRUE(log.lines.empty());
  EXPECT_TRUE(store->Set("coin", 4));
}

TEST_F(SqliteStore, ValuesTooWideForInt32ReadAsTheNearestEnd) {
  SqliteKvStore::Open(path, log).reset();
  RunSql(path, "INSERT INTO kv VALUES('big', 5000000000), ('small', -5000000000), ('fine', -42);");
  auto store = SqliteKvStore::Open(path, log);
  ASSERT_TRUE(store);
  // 5000000000 is past 2147483647 and reads as that; -5000000000 reads as -2147483648. The value
  // in range stays as it is.
  EXPECT_EQ(store->All(), (Entries{{"big", kMax}, {"fine", -42}, {"small", kMin}}));
}

TEST(SqliteKvStore, CreatesMissingFolders) {
  TempFolder temp;
  RecordingLog log;
  const std::string path = temp / "share/xueba/progress.db";
  auto store = SqliteKvStore::Open(path, log);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->path(), path);
  EXPECT_TRUE(store->Set("coin", 5));
  EXPECT_TRUE(std::filesystem::is_regular_file(path));
}

TEST_F(SqliteStore, FailedWriteReportsFalseKeepsTheOldValueAndLogsOnce) {
  auto store = SqliteKvStore::Open(path, log);
  ASSERT_TRUE(store);
  ASSERT_TRUE(store->Set("coin", 1));
  // Another writer makes the table refuse every change.
  RunSql(path,
         "CREATE TRIGGER refuse_insert BEFORE INSERT ON kv BEGIN SELECT RAISE(ABORT, 'refused'); END;"
         "CREATE TRIGGER refuse_update BEFORE UPDATE ON kv BEGIN SELECT RAISE(ABORT, 'refused'); END;");
  // The triggers are part of the file's schema, so they bind the store's open connection too. One
  // covers INSERT and one UPDATE, whichever a Set turns into.
  EXPECT_FALSE(store->Set("coin", 2));
  EXPECT_FALSE(store->Set("level", 3));
  EXPECT_EQ(store->Get("coin"), 1);
  EXPECT_EQ(store->Find("level"), std::nullopt);
  // Two failures give one line, so a run of failing writes does not flood the log.
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_TRUE(log.Contains("refused")) << log.lines[0];

  RunSql(path, "DROP TRIGGER refuse_insert; DROP TRIGGER refuse_update;");
  EXPECT_TRUE(store->Set("coin", 2));
  store.reset();
  EXPECT_EQ(SqliteKvStore::Open(path, log)->All(), (Entries{{"coin", 2}}));
}

TEST_F(SqliteStore, ABatchsSetsReadBackAtOnceAndReachTheFileInOneCommit) {
  auto store = SqliteKvStore::Open(path, log);
  ASSERT_TRUE(store);
  ASSERT_TRUE(store->Set("coin", 1));
  const uint64_t before = store->commits();
  // Making the table is not counted; one Set outside a batch is one commit.
  EXPECT_EQ(before, 1u);
  store->BeginBatch();
  store->BeginBatch();  // nested: only the outermost end commits
  for (auto [key, value] : Entries{{"coin", 2}, {"levelInfo", 5}, {"maxlevel", 30}, {"coin", 3}})
    EXPECT_TRUE(store->Set(key, value)) << key;
  EXPECT_EQ(store->Get("coin"), 3);
  EXPECT_EQ(store->Get("levelInfo"), 5);
  // Closes the inner level: it succeeds, but the count stays put until the outer end commits the
  // four sets as one.
  EXPECT_TRUE(store->EndBatch());
  EXPECT_EQ(store->commits(), before);
  EXPECT_TRUE(store->EndBatch());
  EXPECT_EQ(store->commits(), before + 1);
  // A batch that changes nothing writes nothing.
  store->BeginBatch();
  EXPECT_TRUE(store->Set("coin", 3));
  EXPECT_TRUE(store->EndBatch());
  EXPECT_EQ(store->commits(), before + 1);
  store.reset();
  EXPECT_EQ(SqliteKvStore::Open(path, log)->All(), (Entries{{"coin", 3}, {"levelInfo", 5}, {"maxlevel", 30}}));
}

TEST_F(SqliteStore, ABatchLeftOpenIsWrittenWhenTheStoreCloses) {
  auto store = SqliteKvStore::Open(path, log);
  ASSERT_TRUE(store);
  store->BeginBatch();
  ASSERT_TRUE(store->Set("coin", 7));
  // Dropping the store has to commit the open batch, or coin would be absent from the next one.
  store.reset();
  EXPECT_EQ(SqliteKvStore::Open(path, log)->All(), (Entries{{"coin", 7}}));
}

namespace {

// Files of this process may grow no further than `bytes` while it lives, as on a full disk.
class FileSizeLimit {
 public:
  // Lowers the soft limit alone. A lowered hard limit could not be raised again without privilege,
  // and the destructor has to restore the old one. The limit holds for the whole process, so keep
  // the guard's scope short.
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &previous_);
    const rlimit limit{bytes, previous_.rlim_max};
    setrlimit(RLIMIT_FSIZE, &limit);
    handler_ = signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of ending the program
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &previous_);
    signal(SIGXFSZ, handler_);
  }

 private:
  rlimit previous_{};
  sighandler_t handler_;
};

}  // namespace

TEST_F(SqliteStore, AFailedBatchCommitCountsEachOfItsSetsAsFailedAndUndoesThem) {
  auto store = SqliteKvStore::Open(path, log);
  ASSERT_TRUE(store);
  ASSERT_TRUE(store->Set("coin", 1));
  {
    // The log holds what is committed so far and cannot grow: the batch's commit fails.
    const FileSizeLimit full(std::filesystem::file_size(path + "-wal"));
    store->BeginBatch();
    // Inside a batch a Set reports true once the open transaction has taken it; whether it reaches
    // the file is known when EndBatch commits.
    EXPECT_TRUE(store->Set("coin", 2));
    EXPECT_TRUE(store->Set("level", 3));
    EXPECT_FALSE(store->writesFailing());
    EXPECT_FALSE(store->EndBatch());
  }
  // Both sets were reported true before, so the failed commit has to add 2, not 1.
  EXPECT_EQ(store->failedWrites(), 2u);
  EXPECT_TRUE(store->writesFailing());
  // "not an error" is SQLite's message after a call that went well. A message read after a
  // successful rollback would say that, so the reason has to be taken before it.
  EXPECT_NE(store->lastFailure(), "not an error");
  EXPECT_EQ(store->Get("coin"), 1);
  EXPECT_EQ(store->Find("level"), std::nullopt);
  EXPECT_TRUE(log.Contains("committing 2 values")) << (log.lines.empty() ? "" : log.lines[0]);

  store->BeginBatch();
  EXPECT_TRUE(store->Set("coin", 4));
  EXPECT_TRUE(store->EndBatch());
  EXPECT_FALSE(store->writesFailing());
  store.reset();
  EXPECT_EQ(SqliteKvStore::Open(path, log)->All(), (Entries{{"coin", 4}}));
}

TEST(SqliteKvStore, UnusableLocationGivesNoStoreAndTouchesNothing) {
  TempFolder temp;
  WriteBytes(temp / "plain-file", "not a folder");
  std::filesystem::create_directories(temp / "folder-in-the-way");
  // In the first path the parent is a plain file, so no folder can be made there; the second path
  // is itself a folder.
  for (const std::string& path : {temp / "plain-file/progress.db", temp / "folder-in-the-way"}) {
    RecordingLog log;
    EXPECT_EQ(SqliteKvStore::Open(path, log), nullptr) << path;
    EXPECT_TRUE(log.Contains(path)) << path;
  }
  EXPECT_EQ(ReadBytes(temp / "plain-file"), "not a folder");
  EXPECT_TRUE(std::filesystem::is_directory(temp / "folder-in-the-way"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(temp.path()), {}), 2);
}

// Each case builds a different bad file, and one loop checks the same outcome: the file moves
// aside byte for byte, one log line names it, and an empty store takes its place. Two cases are
// sound SQLite files without a usable kv table, so being readable is not enough. The last three
// start from a sound filled file and break its length, its key order or its pages.
TEST(SqliteKvStore, DamagedFileIsMovedAsideUntouchedAndAFreshStoreStarts) {
  struct Case {
    const char* name;
    void (*make)(const std::string& path);
  };
  const Case cases[] = {
      {"random bytes", [](const std::string& path) { WriteBytes(path, RandomBytes(10000)); }},
      {"sqlite header then garbage",
       [](const std::string& path) { WriteBytes(path, std::string("SQLite format 3", 16) + RandomBytes(8000)); }},
      {"other tables only", [](const std::string& path) { RunSql(path, "CREATE TABLE scores(name TEXT, points REAL);"); }},
      {"kv table of another shape",
       [](const std::string& path) { RunSql(path, "CREATE TABLE kv(key INTEGER PRIMARY KEY, value TEXT);"); }},
      {"truncated database",
       [](const std::string& path) {
         FillStoreFile(path);
         std::filesystem::resize_file(path, std::filesystem::file_size(path) / 2);
       }},
      {"rows out of key order",
       [](const std::string& path) {
         FillStoreFile(path);
         std::string bytes = ReadBytes(path);
         const size_t at = bytes.find("key1500");
         ASSERT_NE(at, std::string::npos);
         // The replacement has the same 7 characters, so lengths and offsets in the page still
         // fit. Just the order is wrong: key0000 now stands among keys that sort far after it.
         bytes.replace(at, 7, "key0000");
         WriteBytes(path, bytes);
       }},
      {"pages scribbled over",
       [](const std::string& path) {
         FillStoreFile(path);
         std::string bytes = ReadBytes(path);
         bytes.replace(3 * 4096, 2 * 4096, RandomBytes(2 * 4096));
         WriteBytes(path, bytes);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder temp;
    const std::string path = temp / "progress.db";
    c.make(path);
    // With a log file beside it the main file alone might not hold the whole content, and `broken`
    // would be an incomplete record.
    ASSERT_FALSE(std::filesystem::exists(path + "-wal"));
    const std::string broken = ReadBytes(path);

    RecordingLog log;
    auto store = SqliteKvStore::Open(path, log);
    ASSERT_TRUE(store);
    const std::string moved = store->movedAside();
    EXPECT_TRUE(IsMovedAsideName(moved, path)) << moved;
    EXPECT_EQ(ReadBytes(moved), broken);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("damaged")) << log.lines[0];
    EXPECT_TRUE(log.Contains(moved));
    EXPECT_TRUE(store->All().empty());
    EXPECT_TRUE(store->Set("coin", 9));
    store.reset();

    // The fresh store is healthy: the next start keeps it and moves nothing more.
    auto again = SqliteKvStore::Open(path, log);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->movedAside(), "");
    EXPECT_EQ(again->Get("coin"), 9);
    EXPECT_EQ(ReadBytes(moved), broken);
  }
}

TEST_F(SqliteStore, CompanionFilesMoveWithTheDamagedFile) {
  WriteBytes(path, RandomBytes(5000));
  const std::string wal = RandomBytes(3000);
  // A log belongs to its database file. Left at the old name it would lie beside the fresh store's
  // file, so it has to move along.
  WriteBytes(path + "-wal", wal);
  auto store = SqliteKvStore::Open(path, log);
  ASSERT_TRUE(store);
  ASSERT_NE(store->movedAside(), "");
  EXPECT_EQ(ReadBytes(store->movedAside() + "-wal"), wal);
  EXPECT_TRUE(store->Set("coin", 1));
}

TEST_F(SqliteStore, MovedAsideNameNeverReplacesAnExistingFile) {
  WriteBytes(path, RandomBytes(4096));
  // Occupy the names for this second and the next few, whichever the store reads.
  const auto now = std::chrono::system_clock::now();
  std::vector<std::string> decoys;
  // Five names, from one second back to three ahead, so the clock may tick between here and Open.
  for (int s = -1; s <= 3; ++s) {
    decoys.push_back(path + ".corrupt-" + engine::UtcText("%Y%m%dT%H%M%SZ", now + std::chrono::seconds(s)));
    WriteBytes(decoys.back(), "decoy");
  }
  auto store = SqliteKvStore::Open(path, log);
  ASSERT_TRUE(store);
  EXPECT_TRUE(IsMovedAsideName(store->movedAside(), path, "-1")) << store->movedAside();
  EXPECT_EQ(ReadBytes(store->movedAside()), RandomBytes(4096));
  for (const auto& decoy : decoys) EXPECT_EQ(ReadBytes(decoy), "decoy");
}

TEST_F(SqliteStore, WritesCompletedBeforeAKillAreAllKept) {
  // Ties the value to the key's number, 0 to -7 and 10 to 23, so a value stored under the wrong
  // key would show.
  const auto valueFor = [](int32_t i) { return i * 3 - 7; };
  int reports[2];
  ASSERT_EQ(pipe(reports), 0);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The writer: tells the parent about every Set only after it has returned.
    close(reports[0]);
      auto store = SqliteKvStore::Open(path, log);
    // The child leaves through _exit so that it runs none of the test program's exit handlers and
    // flushes no buffers copied by fork. Codes 2, 3 and 4 tell a failed open, Set and report
    // apart.
    if (!store) _exit(2);
    for (int32_t i = 0; i < 1000000; ++i) {
      if (!store->Set("key" + std::to_string(i), valueFor(i))) _exit(3);
      if (write(reports[1], &i, sizeof i) != sizeof i) _exit(4);
    }
    _exit(0);
  }
  // The parent must give up its own write end, or read would not see the end of the pipe when the
  // child dies.
  close(reports[1]);
  std::vector<int32_t> reported;
  std::string pending;
  bool killed = false;
  char buffer[4096];
  ssize_t got;
  while ((got = read(reports[0], buffer, sizeof buffer)) > 0) {
    // A read may end inside a number, so leftover bytes wait in pending until four are there.
    pending.append(buffer, static_cast<size_t>(got));
    while (pending.size() >= sizeof(int32_t)) {
      int32_t i;
      std::memcpy(&i, pending.data(), sizeof i);
      pending.erase(0, sizeof i);
      reported.push_back(i);
    }
    if (!killed && reported.size() >= 200) {
      kill(child, SIGKILL);
      killed = true;  // keep reading: reports already in the pipe still count
    }
  }
  close(reports[0]);
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  // A writer that ended by itself would leave the kill untested, so death by SIGKILL is required.
  ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "writer ended with status " << status;

  EXPECT_EQ(IntegrityCheck(path), "ok");
  auto store = SqliteKvStore::Open(path, log);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->movedAside(), "");
  for (int32_t i : reported) ASSERT_EQ(store->Find("key" + std::to_string(i)), valueFor(i)) << i;
  // At most the one Set under way when the kill came may have landed unreported.
  const size_t stored = store->All().size();
  EXPECT_GE(stored, reported.size());
  EXPECT_LE(stored, reported.size() + 1);
}

namespace {

// The type SQLite holds for a key's value in a file, read past any store.
std::string StoredType(const std::string& path, const std::string& key) {
  sqlite3* db = nullptr;
  std::string type = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    // Stays as the answer when the row is missing and also when the query cannot be prepared.
    type = "absent";
    if (sqlite3_prepare_v2(db, "SELECT typeof(value) FROM kv WHERE key = ?1", -1, &statement, nullptr) == SQLITE_OK) {
      sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
      if (sqlite3_step(statement) == SQLITE_ROW) type = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
  return type;
}

}  // namespace

TEST_F(SqliteStore, ASecondOpenerIsRefusedWhileAnotherProcessOwnsTheSaveUntilItDies) {
  SaveOwner owner(path, {{"CoinGold", 500}});
  ASSERT_TRUE(owner.ready());

  // A second game would read 0 coins and then write over the owner's 500.
  engine::SqliteKvStore::Refusal refusal = engine::SqliteKvStore::Refusal::kNone;
  // The third argument gives the reason beside the null result, so a caller can tell a save in use
  // from another failure.
  EXPECT_EQ(SqliteKvStore::Open(path, log, &refusal), nullptr);
  EXPECT_EQ(refusal, engine::SqliteKvStore::Refusal::kInUse);
  EXPECT_TRUE(log.Contains("in use")) << (log.lines.empty() ? "" : log.lines.back());

  // However the owner ends, even killed outright, its claim goes with it.
  ASSERT_TRUE(owner.Kill());
  auto store = SqliteKvStore::Open(path, log, &refusal);
  ASSERT_TRUE(store);
  // refusal still held kInUse from the first try, so a successful Open has to set it back.
  EXPECT_EQ(refusal, engine::SqliteKvStore::Refusal::kNone);
  EXPECT_EQ(store->Get("CoinGold"), 500);
  EXPECT_EQ(SqliteKvStore::Open(path, log), nullptr) << "this process owns it now";
}

TEST_F(SqliteStore, AWrongTypedValueIsDamageKeptAsideInACopyAndReadsAsNeverWritten) {
  struct Case {
    const char* type;
    const char* value;
  };
  // The INTEGER column does not keep these out: SQLite converts text that is wholly a number, but
  // 'abc', '12abc', 2.5 and a blob keep their own types.
  for (const Case& c : {Case{"text", "'abc'"}, Case{"text", "'12abc'"}, Case{"real", "2.5"}, Case{"blob", "x'0102'"}}) {
    SCOPED_TRACE(c.value);
    TempFolder temp;
    const std::string path = temp / "progress.db";
    RecordingLog log;
    {
      auto store = SqliteKvStore::Open(path, log);
      ASSERT_TRUE(store);
      ASSERT_TRUE(store->Set("levelInfo", 12));
      ASSERT_TRUE(store->Set("CoinGold", 300));
    }
    RunSql(path, "UPDATE kv SET value = " + std::string(c.value) + " WHERE key = 'CoinGold'");
    ASSERT_EQ(StoredType(path, "CoinGold"), c.type);
    const std::string original = ReadBytes(path);

    auto store = SqliteKvStore::Open(path, log);
    ASSERT_TRUE(store);
    // Copied, not moved: the other rows are sound, so the same file stays in use and the copy
    // keeps the bad value.
    EXPECT_EQ(store->movedAside(), "");
    const std::string copy = store->copiedAside();
    EXPECT_TRUE(IsMovedAsideName(copy, path)) << copy;
    EXPECT_TRUE(ReadBytes(copy) == original) << "the copy differs from the original";
    EXPECT_EQ(StoredType(copy, "CoinGold"), c.type);
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.Contains("\"CoinGold\"")) << log.lines[0];
    EXPECT_TRUE(log.Contains(std::string("holds ") + c.type)) << log.lines[0];
    EXPECT_TRUE(log.Contains(copy)) << log.lines[0];
    // The damaged key reads as never written; the rest of the save stays in use.
    EXPECT_EQ(store->Find("CoinGold"), std::nullopt);
    EXPECT_EQ(store->Get("levelInfo"), 12);
    EXPECT_EQ(store->All(), (Entries{{"levelInfo", 12}}));
    EXPECT_TRUE(store->Set("IsFirstGame", 1));
    store.reset();

    // Handled once: the next start finds a sound save and copies nothing more.
    log.lines.clear();
    auto again = SqliteKvStore::Open(path, log);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->copiedAside(), "");
    EXPECT_TRUE(log.lines.empty()) << log.lines.front();
    EXPECT_EQ(again->All(), (Entries{{"IsFirstGame", 1}, {"levelInfo", 12}}));
    const auto names = FolderNames(temp.path());
    // The match is exact, so a companion such as "-wal" would not count. The one copy comes from
    // the first start; the second adds none.
    EXPECT_EQ(std::count_if(names.begin(), names.end(),
                            [&](const std::string& name) { return IsMovedAsideName(temp / name, path); }),
              1);
  }
}
