/*
 * Reads rows as text and judges a store file by them. Damage runs SQLite's integrity check before
 * it looks at the shape of the kv table; WrongValues then relies on that table being there. Both
 * report through rc whether the checks ran, so an empty answer means a sound file only when rc is
 * SQLITE_OK.
 */
#include "engine/sqlite_checks.h"

#include <algorithm>
#include <iterator>
#include <limits>

namespace engine::sqlite {

std::string ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  // The text is fetched before its byte count, since fetching may convert the value and change its
  // length. NULL becomes an empty string.
  return text ? std::string(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : std::string();
}

int32_t ColumnInt32(sqlite3_stmt* statement, int column) {
  const sqlite3_int64 value = sqlite3_column_int64(statement, column);
  // A stored 3000000000 reads as 2147483647; a plain cast would wrap it to a negative number.
  return static_cast<int32_t>(std::clamp<sqlite3_int64>(value, std::numeric_limits<int32_t>::min(),
                                                        std::numeric_limits<int32_t>::max()));
}

int Query(sqlite3* db, const char* sql, Rows* rows) {
  return EachRow(db, sql, [rows](sqlite3_stmt* statement) {
    if (!rows) return;
    auto& row = rows->emplace_back();
    for (int c = 0; c < sqlite3_column_count(statement); ++c) row.push_back(ColumnText(statement, c));
  });
}

bool IsDamage(int rc) {
  // Extended codes keep the primary one in their low byte: SQLITE_CORRUPT_VTAB, 267, masks to 11,
  // SQLITE_CORRUPT.
  const int primary = rc & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

namespace {

bool HasTables(sqlite3* db, int& rc) {
  Rows tables;
  rc = Query(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite_%'", &tables);
  // False with rc at SQLITE_OK means a blank file, which both callers accept.
  return rc == SQLITE_OK && !tables.empty();
}

// What is wrong with the shape of a database that has tables, or empty when it is ours.
// Other tables beside ours do no harm and are left alone.
std::string SchemaFault(sqlite3* db, int& rc) {
  Rows columns;  // cid, name, type, notnull, default, pk
  rc = Query(db, "PRAGMA table_info(kv)", &columns);
  if (rc != SQLITE_OK) return {};
  if (columns.empty()) return "it has no kv table";
  struct Column {
    const char* name;
    const char* type;
    const char* primaryKey;
  };
  // Order counts, and the pk column gives a place in the primary key, with "0" for none.
  const Column expected[] = {{"key", "TEXT", "1"}, {"value", "INTEGER", "0"}};
  bool same = columns.size() == std::size(expected);
  for (size_t i = 0; same && i < columns.size(); ++i) {
    same = columns[i].size() == 6 && columns[i][1] == expected[i].name &&
           sqlite3_stricmp(columns[i][2].c_str(), expected[i].type) == 0 && columns[i][5] == expected[i].primaryKey;
  }
  return same ? std::string() : "its kv table has other columns";
}

}  // namespace

std::string Damage(sqlite3* db, int& rc) {
  Rows check;
  rc = Query(db, "PRAGMA integrity_check", &check);
  if (rc != SQLITE_OK) return {};
  if (!(check.size() == 1 && check[0].size() == 1 && check[0][0] == "ok")) {
    return "the integrity check says: " + (check.empty() || check[0].empty() ? std::string("nothing") : check[0][0]);
  }
  if (!HasTables(db, rc)) return {};
  return SchemaFault(db, rc);
}

std::vector<WrongValue> WrongValues(sqlite3* db, int& rc) {
  std::vector<WrongValue> values;
  // On a blank file the query below would fail for want of a kv table.
  if (!HasTables(db, rc)) return values;
  // typeof tells how each value is stored, which may differ from the column's declared type.
  rc = EachRow(db, "SELECT key, typeof(value) FROM kv WHERE typeof(value) <> 'integer' ORDER BY key",
               [&values](sqlite3_stmt* row) { values.push_back({ColumnText(row, 0), ColumnText(row, 1)}); });
  return values;
}

std::string Describe(const std::vector<WrongValue>& values) {
  std::string text;
  for (const WrongValue& value : values) {
    if (!text.empty()) text += "; ";
    text += "key \"" + value.key + "\" holds " + value.type + ", not a whole number";
  }
  return text;
}

}  // namespace engine::sqlite
