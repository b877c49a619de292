#include "engine/save_snapshot.h"

#include <sqlite3.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/file_kind.h"
#include "engine/sqlite_checks.h"

namespace engine {

namespace {

namespace fs = std::filesystem;

// "file:" and the path with every byte outside a safe few written as %XX.
std::string FileUri(const std::string& path) {
  std::string uri = "file:";
  for (const unsigned char c : path) {
    const bool safe = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                      c == '/' || c == '.' || c == '-' || c == '_';
    if (safe) {
      uri += static_cast<char>(c);
    } else {
      char escaped[4];
      std::snprintf(escaped, sizeof escaped, "%%%02X", c);
      uri += escaped;
    }
  }
  return uri;
}

// A file nobody is writing (no log, no journal beside it) is read as immutable: SQLite
// then takes no lock and makes no companion. With companions present, a game may be
// writing or may have stopped halfway; a plain read-only connection sees what they hold.
std::string ReadOnlyUri(const std::string& path) {
  const bool companions = PathExists(path + "-wal") || PathExists(path + "-journal");
  return FileUri(path) + (companions ? "?mode=ro" : "?immutable=1");
}

class Connection {
 public:
  explicit Connection(const std::string& path) {
    rc_ = sqlite3_open_v2(ReadOnlyUri(path).c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
  }
  ~Connection() { sqlite3_close(db_); }
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  sqlite3* db() const { return db_; }
  int rc() const { return rc_; }
  std::string error() const { return db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(rc_); }

 private:
  sqlite3* db_ = nullptr;
  int rc_ = SQLITE_OK;
};

SaveSnapshot Failed(SaveSnapshot::State state, std::string reason) {
  SaveSnapshot snapshot;
  snapshot.state = state;
  snapshot.reason = std::move(reason);
  return snapshot;
}

}  // namespace

SaveSnapshot ReadSaveSnapshot(const std::string& path) {
  using State = SaveSnapshot::State;
  std::error_code ec;
  const fs::file_status status = fs::status(path, ec);
  if (status.type() == fs::file_type::not_found) return {};
  if (ec) return Failed(State::kUnusable, ec.message());
  if (status.type() != fs::file_type::regular) return Failed(State::kUnusable, "it is not a regular file");

  const Connection connection(path);
  if (connection.rc() != SQLITE_OK) {
    return Failed(sqlite::IsDamage(connection.rc()) ? State::kDamaged : State::kUnusable, connection.error());
  }
  int rc = SQLITE_OK;
  std::string damage = sqlite::Damage(connection.db(), rc);
  if (rc == SQLITE_OK && damage.empty()) damage = sqlite::Describe(sqlite::WrongValues(connection.db(), rc));
  if (rc == SQLITE_OK && !damage.empty()) return Failed(State::kDamaged, damage);

  SaveSnapshot snapshot;
  snapshot.state = State::kRead;
  if (rc == SQLITE_OK) {
    // A blank file has no table yet: it holds nothing.
    int tables = 0;
    rc = sqlite::EachRow(connection.db(), "SELECT 1 FROM sqlite_master WHERE name = 'kv'",
                         [&tables](sqlite3_stmt*) { ++tables; });
    if (rc == SQLITE_OK && tables > 0) {
      rc = sqlite::EachRow(connection.db(), sqlite::kAllValues, [&snapshot](sqlite3_stmt* row) {
        snapshot.entries.emplace_back(sqlite::ColumnText(row, 0), sqlite::ColumnInt32(row, 1));
      });
    }
  }
  if (rc == SQLITE_OK) return snapshot;
  return Failed(sqlite::IsDamage(rc) ? State::kDamaged : State::kUnusable, connection.error());
}

}  // namespace engine
