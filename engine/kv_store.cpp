#include "engine/kv_store.h"

#include <sqlite3.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <system_error>
#include <tuple>

#include "engine/log.h"
#include "engine/utc_time.h"

namespace engine {

namespace {

using Entries = std::vector<std::pair<std::string, int32_t>>;

Entries::iterator LowerBound(Entries& entries, std::string_view key) {
  return std::lower_bound(entries.begin(), entries.end(), key,
                          [](const auto& entry, std::string_view k) { return entry.first < k; });
}

}  // namespace

std::optional<int32_t> MemoryKvStore::Find(std::string_view key) {
  auto it = LowerBound(values_, key);
  if (it == values_.end() || it->first != key) return std::nullopt;
  return it->second;
}

bool MemoryKvStore::Set(std::string_view key, int32_t value) {
  auto it = LowerBound(values_, key);
  if (it != values_.end() && it->first == key) {
    it->second = value;
  } else {
    values_.emplace(it, std::string(key), value);
  }
  return true;
}

Entries MemoryKvStore::All() { return values_; }

namespace {

namespace fs = std::filesystem;

constexpr const char* kCreateTable =
    "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID";
constexpr const char* kUpsert =
    "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value";
constexpr const char* kAll = "SELECT key, value FROM kv ORDER BY key";
// SQLite keeps these beside the database; they belong to it and move with it.
// The moved-aside file's time stamp, e.g. "20261223T014000Z".
constexpr const char* kStampFormat = "%Y%m%dT%H%M%SZ";
constexpr const char* kCompanions[] = {"-wal", "-shm", "-journal"};

using Rows = std::vector<std::vector<std::string>>;

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

int32_t ColumnInt32(sqlite3_stmt* statement, int column) {
  // A value edited from outside may not fit; the nearest one that does is the sound reading.
  const sqlite3_int64 value = sqlite3_column_int64(statement, column);
  return static_cast<int32_t>(std::clamp<sqlite3_int64>(value, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
}

// Runs one statement to its end, handing every row to onRow. Returns SQLite's result code.
template <typename OnRow>
int EachRow(sqlite3* db, const char* sql, OnRow onRow) {
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW) {
    onRow(statement);
    rc = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Runs one statement to its end, collecting every row as text.
int Query(sqlite3* db, const char* sql, Rows* rows = nullptr) {
  return EachRow(db, sql, [rows](sqlite3_stmt* statement) {
    if (!rows) return;
    auto& row = rows->emplace_back();
    for (int c = 0; c < sqlite3_column_count(statement); ++c) row.push_back(ColumnText(statement, c));
  });
}

bool IsDamage(int rc) {
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// What is wrong with the shape of an opened database, or empty when it is ours or
// still blank. Other tables beside ours do no harm and are left alone.
std::string SchemaFault(sqlite3* db, int& rc) {
  Rows tables;
  rc = Query(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", &tables);
  if (rc != SQLITE_OK || tables.empty()) return {};
  Rows columns;  // cid, name, type, notnull, default, pk
  rc = Query(db, "PRAGMA table_info(kv)", &columns);
  if (rc != SQLITE_OK) return {};
  if (columns.empty()) return "it has no kv table";
  struct Column {
    const char* name;
    const char* type;
    const char* primaryKey;
  };
  const Column expected[] = {{"key", "TEXT", "1"}, {"value", "INTEGER", "0"}};
  bool same = columns.size() == std::size(expected);
  for (size_t i = 0; same && i < columns.size(); ++i) {
    same = columns[i].size() == 6 && columns[i][1] == expected[i].name &&
           sqlite3_stricmp(columns[i][2].c_str(), expected[i].type) == 0 && columns[i][5] == expected[i].primaryKey;
  }
  return same ? std::string() : "its kv table has other columns";
}

void BindKey(sqlite3_stmt* statement, std::string_view key) {
  // An empty view may carry no pointer, which SQLite would take for NULL.
  sqlite3_bind_text(statement, 1, key.empty() ? "" : key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
}

bool Exists(const std::string& path) {
  std::error_code ec;
  return fs::symlink_status(path, ec).type() != fs::file_type::not_found;
}

bool TakenWithCompanions(const std::string& target) {
  if (Exists(target)) return true;
  for (const char* suffix : kCompanions) {
    if (Exists(target + suffix)) return true;
  }
  return false;
}

// Moves a damaged file and its companions to a name nothing has; empty when the file stays.
std::string MoveAside(const std::string& path, Log& log) {
  const std::string base = path + ".corrupt-" + UtcText(kStampFormat);
  std::string target = base;
  for (int n = 1; TakenWithCompanions(target); ++n) target = base + "-" + std::to_string(n);
  std::error_code ec;
  fs::rename(path, target, ec);
  if (ec) {
    log.Write("progress store: cannot move the damaged \"" + path + "\" aside: " + ec.message());
    return {};
  }
  for (const char* suffix : kCompanions) {
    // A companion left behind is harmless: SQLite drops a -wal that has no database.
    if (Exists(path + suffix)) fs::rename(path + suffix, target + suffix, ec);
  }
  return target;
}

enum class Outcome { kReady, kDamaged, kFailed };

}  // namespace

struct SqliteKvStore::Impl {
  sqlite3* db = nullptr;
  sqlite3_stmt* upsert = nullptr;
  // Every committed value, read once at opening. The game is the file's only writer,
  // so reads come from here: a Get costs a lookup, not a read transaction.
  MemoryKvStore committed;
  Log* log = nullptr;
  std::string path;
  bool failureLogged = false;  // one line per run of failures, not one per call

  ~Impl() {
    sqlite3_finalize(upsert);
    sqlite3_close(db);
  }

  int Load() {
    return EachRow(db, kAll,
                   [this](sqlite3_stmt* row) { committed.Set(ColumnText(row, 0), ColumnInt32(row, 1)); });
  }

  void Failed(const std::string& what) {
    if (failureLogged) return;
    failureLogged = true;
    log->Write("progress store: " + what + " in \"" + path + "\" failed: " + sqlite3_errmsg(db));
  }

  // Opens, checks and prepares the file. On kDamaged or kFailed, reason says why.
  Outcome Connect(std::string& reason) {
    std::error_code ec;
    const auto status = fs::status(path, ec);
    const bool existed = status.type() != fs::file_type::not_found;
    if (existed && status.type() != fs::file_type::regular) {
      reason = "it is not a regular file";
      return Outcome::kFailed;
    }
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
      reason = std::string("it cannot be opened: ") + (db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
      return existed ? Outcome::kDamaged : Outcome::kFailed;
    }
    // Until the file has passed its checks, closing must not write anything into it.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    sqlite3_busy_timeout(db, 2000);

    Rows check;
    rc = Query(db, "PRAGMA integrity_check", &check);
    if (rc == SQLITE_OK && !(check.size() == 1 && check[0].size() == 1 && check[0][0] == "ok")) {
      reason = "the integrity check says: " + (check.empty() || check[0].empty() ? std::string("nothing") : check[0][0]);
      return Outcome::kDamaged;
    }
    if (rc == SQLITE_OK) {
      reason = SchemaFault(db, rc);
      if (!reason.empty()) return Outcome::kDamaged;
    }
    if (rc == SQLITE_OK && sqlite3_db_readonly(db, "main") == 1) {
      reason = "it is read-only";
      return Outcome::kFailed;
    }
    if (rc == SQLITE_OK) {
      sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
      Rows mode;
      rc = Query(db, "PRAGMA journal_mode=WAL", &mode);
      // Synchronous FULL syncs the log at every commit: a Set that returned survives a
      // killed process and a lost power supply alike.
      if (rc == SQLITE_OK) rc = Query(db, "PRAGMA synchronous=FULL");
      if (rc == SQLITE_OK) rc = Query(db, kCreateTable);
      if (rc == SQLITE_OK && !(mode.size() == 1 && mode[0].size() == 1 && mode[0][0] == "wal")) {
        log->Write("progress store: \"" + path + "\" keeps a rollback journal; this system offers no WAL");
      }
    }
    if (rc == SQLITE_OK) rc = sqlite3_prepare_v2(db, kUpsert, -1, &upsert, nullptr);
    if (rc == SQLITE_OK) rc = Load();
    if (rc == SQLITE_OK) return Outcome::kReady;
    reason = sqlite3_errmsg(db);
    return IsDamage(rc) ? Outcome::kDamaged : Outcome::kFailed;
  }
};

std::unique_ptr<SqliteKvStore> SqliteKvStore::Open(const std::string& path, Log& log) {
  const auto connect = [&](std::string& reason) {
    auto impl = std::make_unique<Impl>();
    impl->log = &log;
    impl->path = path;
    const Outcome outcome = impl->Connect(reason);
    if (outcome != Outcome::kReady) impl.reset();  // closes before anything is moved
    return std::pair{outcome, std::move(impl)};
  };
  const auto fail = [&](const std::string& reason) {
    log.Write("progress store: cannot use \"" + path + "\": " + reason);
    return nullptr;
  };

  std::error_code ec;
  const fs::path folder = fs::path(path).parent_path();
  if (!folder.empty()) fs::create_directories(folder, ec);
  if (ec) return fail("its folder cannot be made: " + ec.message());

  std::string reason;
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
  std::unique_ptr<SqliteKvStore> store(new SqliteKvStore(path, std::move(impl)));
  store->moved_aside_ = std::move(movedAside);
  return store;
}

SqliteKvStore::SqliteKvStore(std::string path, std::unique_ptr<Impl> impl)
    : path_(std::move(path)), impl_(std::move(impl)) {}

SqliteKvStore::~SqliteKvStore() = default;

std::optional<int32_t> SqliteKvStore::Find(std::string_view key) { return impl_->committed.Find(key); }

bool SqliteKvStore::Set(std::string_view key, int32_t value) {
  // Stores set the same value again and again; what is already committed needs no commit.
  if (impl_->committed.Find(key) == value) return true;
  sqlite3_stmt* upsert = impl_->upsert;
  BindKey(upsert, key);
  sqlite3_bind_int(upsert, 2, value);
  const int rc = sqlite3_step(upsert);
  sqlite3_reset(upsert);
  if (rc != SQLITE_DONE) {
    impl_->Failed("writing \"" + std::string(key) + "\"");
    return false;
  }
  impl_->failureLogged = false;
  impl_->committed.Set(key, value);
  return true;
}

Entries SqliteKvStore::All() { return impl_->committed.All(); }

}  // namespace engine
