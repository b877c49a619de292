// The store on a SQLite file: the owner's connection, its checks at opening and its writes.
#include <sqlite3.h>

#include <filesystem>
#include <system_error>
#include <tuple>

#include "engine/kv_store.h"
#include "engine/log.h"
#include "engine/owner_lock.h"
#include "engine/save_aside.h"
#include "engine/sqlite_checks.h"

namespace engine {

namespace {

namespace fs = std::filesystem;
using sqlite::Query;
using Entries = std::vector<std::pair<std::string, int32_t>>;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kDropWrongValues = "DELETE FROM kv WHERE typeof(value) <> 'integer'";

void BindKey(sqlite3_stmt* statement, std::string_view key) {
  // An empty view may carry no pointer, which SQLite would take for NULL.
  sqlite3_bind_text(statement, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

WriteFault FaultOf(int rc) {
  switch (rc & 0xff) {
    case SQLITE_FULL: return WriteFault::kDiskFull;
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_CANTOPEN:
    case SQLITE_AUTH: return WriteFault::kNotWritable;
    default: return WriteFault::kOther;
  }
}

enum class Outcome { kReady, kDamaged, kFailed };

}  // namespace

struct SqliteKvStore::Impl {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  // Every committed value, read once at opening, and the sets of an open batch. The owner
  // is the file's only writer, so reads come from here: a Get costs a lookup, not a read
  // transaction.
  MemoryKvStore committed;
  // An open batch's transaction and what its keys held before it, oldest first.
  bool inTransaction = false;
  std::vector<std::pair<std::string, std::optional<int32_t>>> before;
  uint64_t commits = 0;
  Log* log = nullptr;
  std::string path;
  std::string copiedAside;
  bool failureLogged = false;  // one line per run of failures, not one per call

  ~Impl() {
    sqlite3_finalize(upsert);
    sqlite3_close(db);
  }

  // The batch's keys read as before it, newest set undone first.
  void Undo() {
    for (auto it = before.rbegin(); it != before.rend(); ++it) {
      if (it->second) committed.Set(it->first, *it->second);
      else committed.Erase(it->first);
    }
  }

  int Load() {
    return sqlite::EachRow(db, sqlite::kAllValues, [this](sqlite3_stmt* row) {
      committed.Set(sqlite::ColumnText(row, 0), sqlite::ColumnInt32(row, 1));
    });
  }

  void Failed(const std::string& what) {
    if (failureLogged) return;
    failureLogged = true;
    log->Write("progress store: " + what + " in \"" + path + "\" failed: " + sqlite3_errmsg(db));
  }

  // Values that are no whole number are damage of their keys alone: the file is kept
  // aside as it is, and the keys read as never written. False when no copy could be made.
  bool KeepWrongValuesAside(const std::vector<sqlite::WrongValue>& wrong, std::string& reason) {
    copiedAside = CopyAside(path, *log);
    if (copiedAside.empty()) {
      reason = "its damaged values cannot be kept aside";
      return false;
    }
    log->Write("progress store: \"" + path + "\" is damaged (" + sqlite::Describe(wrong) + "); kept a copy as \"" +
               copiedAside + "\"; these keys read as never written");
    return true;
  }

  // Opens, checks and prepares the file. On kDamaged or kFailed, reason says why.
  Outcome Connect(std::string& reason) {
    std::error_code ec;
    const bool existed = fs::status(path, ec).type() != fs::file_type::not_found;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      reason = std::string("it cannot be opened: ") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
      return existed ? Outcome::kDamaged : Outcome::kFailed;
    }
    // Until the file has passed its checks, closing must not write anything into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, 2000);

    reason = sqlite::Damage(db, rc);
    if (rc == SQLITE_OK && !reason.empty()) return Outcome::kDamaged;
    if (rc == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) {
      reason = "it is read-only";
      return Outcome::kFailed;
    }
    std::vector<sqlite::WrongValue> wrong;
    if (rc == SQLITE_OK) wrong = sqlite::WrongValues(db, rc);
    if (rc == SQLITE_OK && !wrong.empty() && !KeepWrongValuesAside(wrong, reason)) return Outcome::kFailed;
    if (rc == SQLITE_OK) {
      sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
      sqlite::Rows mode;
      rc = Query(db, "PRAGMA journal_mode=WAL", &mode);
      // Synchronous FULL syncs the log at every commit: a Set that returned survives a
      // killed process and a lost power supply alike.
      if (rc == SQLITE_OK) rc = Query(db, "PRAGMA synchronous=FULL");
      if (rc == SQLITE_OK) rc = Query(db, kCreateTable);
      if (rc == SQLITE_OK && !(mode.size() == 1 && mode[0].size() == 1 && mode[0][0] == "wal")) {
        log->Write("progress store: \"" + path + "\" keeps a rollback journal; this system offers no WAL");
      }
    }
    // Kept aside above; dropped here so that the next start finds a sound file.
    if (rc == SQLITE_OK && !wrong.empty()) rc = Query(db, kDropWrongValues);
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, kUpsert, -1, &upsert, nullptr);
    if (rc == SQLITE_OK) rc = Load();
    if (rc == SQLITE_OK) {
      sqlite3_commit_hook(db, [](void* impl) { return ++static_cast<Impl*>(impl)->commits, 0; }, this);
      return Outcome::kReady;
    }
    reason = sqlite3_errmsg(db);
    return sqlite::IsDamage(rc) ? Outcome::kDamaged : Outcome::kFailed;
  }
};

std::unique_ptr<SqliteKvStore> SqliteKvStore::Open(const std::string& path, Log& log, Refusal* refusal) {
  Refusal unasked = Refusal::kNone;
  Refusal& why = refusal ? *refusal : unasked;
  why = Refusal::kNone;
  const auto connect = [&](std::string& reason) {
    auto impl = std::make_unique<Impl>();
    impl->log = &log;
    impl->path = path;
    const Outcome outcome = impl->Connect(reason);
    if (outcome != Outcome::kReady) impl.reset();  // closes before anything is moved
    return std::pair{outcome, std::move(impl)};
  };
  const auto fail = [&](const std::string& reason, Refusal kind = Refusal::kUnusable) {
    log.Write("progress store: cannot use \"" + path + "\": " + reason);
    why = kind;
    return nullptr;
  };

  std::error_code ec;
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty()) fs::create_directories(folder, ec);
  if (ec) return fail("its folder cannot be made: " + ec.message());
  const auto type = fs::status(path, ec).type();
  if (type != fs::file_type::not_found && type != fs::file_type::regular) return fail("it is not a regular file");

  std::string reason;
  OwnerLock::Outcome taken = OwnerLock::Outcome::kFailed;
  std::unique_ptr<OwnerLock> lock = OwnerLock::Take(path, taken, reason);
  if (!lock) return fail(reason, taken == OwnerLock::Outcome::kInUse ? Refusal::kInUse : Refusal::kUnusable);

  auto [outcome, impl] = connect(reason);
  std::string movedAside;
  if (outcome == Outcome::kDamaged) {
    movedAside = MoveAside(path, log);
    if (movedAside.empty()) return fail(reason);
    log.Write("progress store: \"" + path + "\" is damaged (" + reason + "); moved it aside to \"" + movedAside +
              "\" and started a fresh store");
    std::tie(outcome, impl) = connect(reason);
  }
  if (outcome != Outcome::kReady) return fail(reason);
  std::unique_ptr<SqliteKvStore> store(new SqliteKvStore(path, std::move(lock), std::move(impl)));
  store->moved_aside_ = std::move(movedAside);
  return store;
}

SqliteKvStore::SqliteKvStore(std::string path, std::unique_ptr<OwnerLock> lock, std::unique_ptr<Impl> impl)
    : path_(std::move(path)), lock_(std::move(lock)), impl_(std::move(impl)) {}

// A batch still open when the store goes is written, not dropped.
SqliteKvStore::~SqliteKvStore() { CommitBatch(); }

const std::string& SqliteKvStore::copiedAside() const { return impl_->copiedAside; }

std::optional<int32_t> SqliteKvStore::Find(std::string_view key) { return impl_->committed.Find(key); }

bool SqliteKvStore::Set(std::string_view key, int32_t value) {
  // Stores set the same value again and again; what is already committed needs no commit.
  const std::optional<int32_t> old = impl_->committed.Find(key);
  if (old == value) return true;
  int rc = SQLITE_OK;
  if (batching() && !impl_->inTransaction) {
    rc = sqlite::Query(impl_->db, "BEGIN IMMEDIATE");
    impl_->inTransaction = rc == SQLITE_OK;
  }
  if (rc == SQLITE_OK) {
    sqlite3_stmt* upsert = impl_->upsert;
    BindKey(upsert, key);
    sqlite3_bind_int(upsert, 2, value);
    rc = sqlite3_step(upsert);
    sqlite3_reset(upsert);
  }
  if (rc != SQLITE_OK && rc != SQLITE_DONE) {
    impl_->Failed("writing \"" + std::string(key) + "\"");
    NoteFailedWrite(FaultOf(rc), sqlite3_errmsg(impl_->db));
    // Some failures (a full disk among them) roll the whole transaction back.
    if (impl_->inTransaction && sqlite3_get_autocommit(impl_->db)) {
      impl_->inTransaction = false;
      LoseBatch(FaultOf(rc), sqlite3_errmsg(impl_->db));
    }
    return false;
  }
  if (impl_->inTransaction) {
    impl_->before.emplace_back(key, old);
  } else {
    impl_->failureLogged = false;
    NoteWrite();
  }
  impl_->committed.Set(key, value);
  return true;
}

bool SqliteKvStore::CommitBatch() {
  if (!impl_->inTransaction) return true;
  impl_->inTransaction = false;
  const int rc = sqlite::Query(impl_->db, "COMMIT");
  if (rc == SQLITE_OK) {
    impl_->before.clear();
    impl_->failureLogged = false;
    NoteWrite();
    return true;
  }
  impl_->Failed("committing " + std::to_string(impl_->before.size()) + " values");
  const std::string why = sqlite3_errmsg(impl_->db);
  if (!sqlite3_get_autocommit(impl_->db)) sqlite::Query(impl_->db, "ROLLBACK");
  LoseBatch(FaultOf(rc), why);
  return false;
}

void SqliteKvStore::LoseBatch(WriteFault fault, const std::string& why) {
  for (size_t i = 0; i < impl_->before.size(); ++i) NoteFailedWrite(fault, why);
  impl_->Undo();
  impl_->before.clear();
}

uint64_t SqliteKvStore::commits() const { return impl_->commits; }

Entries SqliteKvStore::All() { return impl_->committed.All(); }

}  // namespace engine
