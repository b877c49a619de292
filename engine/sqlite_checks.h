#pragma once
// Running statements on a store file and judging whether it is sound: shared by the
// store that owns the file and the read-only look at it.
#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <vector>

namespace engine::sqlite {

using Rows = std::vector<std::vector<std::string>>;

std::string ColumnText(sqlite3_stmt* statement, int column);
// A value edited from outside may not fit; the nearest one that does is the sound reading.
int32_t ColumnInt32(sqlite3_stmt* statement, int column);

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
int Query(sqlite3* db, const char* sql, Rows* rows = nullptr);

// Whether a result code says the file is damaged (rather than out of reach).
bool IsDamage(int rc);

// Every stored whole-number value, sorted by key; other values are left out.
constexpr const char* kAllValues = "SELECT key, value FROM kv WHERE typeof(value) = 'integer' ORDER BY key";

// What makes an opened file no sound store: a failed integrity check, a kv table of
// another shape, other tables without ours. Empty when it is ours or still blank.
// `rc` is set when the checks themselves could not run.
std::string Damage(sqlite3* db, int& rc);

// A key whose value is no whole number, with SQLite's name for what it holds instead.
struct WrongValue {
  std::string key;
  std::string type;  // "text", "real", "blob" or "null"
};
// The wrong-typed values of a sound file, by key; none in a blank one.
std::vector<WrongValue> WrongValues(sqlite3* db, int& rc);
// "key \"CoinGold\" holds text, not a whole number; key …"
std::string Describe(const std::vector<WrongValue>& values);

}  // namespace engine::sqlite
