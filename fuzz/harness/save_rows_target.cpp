// A save whose rows (and at times whose table or bytes) the input spells: the store either
// opens it sound or moves it aside, and either way takes a write that a reopening finds.
#include <sqlite3.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <limits>
#include <map>
#include <set>
#include <optional>
#include <string>

#include "engine/kv_store.h"
#include "engine/log.h"
#include "fuzz/harness/targets.h"

namespace fuzz {

namespace {

namespace fs = std::filesystem;

// The shapes a save file can come in; the first is the store's own table.
constexpr const char* kTables[] = {
    "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID",
    "CREATE TABLE kv(key, value)",
    "CREATE TABLE kv(key TEXT, value INTEGER); CREATE TABLE notes(x)",
    "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL, extra)",
    "CREATE TABLE progress(key TEXT, value INTEGER)",
};
constexpr size_t kShapes = sizeof kTables / sizeof kTables[0];
// Past the table shapes: the store's table with bytes of the file overwritten, or a file
// that is the input's bytes alone.
constexpr size_t kDamagedShape = kShapes;
constexpr size_t kRawShape = kShapes + 1;
constexpr const char* kProbeKey = "fuzz.probe";
constexpr int32_t kProbeValue = 424242;

// Reads the input front to back; past its end every read gives zeros.
class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool done() const { return at_ >= bytes_.size(); }
  unsigned char Byte() { return done() ? 0 : static_cast<unsigned char>(bytes_[at_++]); }
  std::string_view Take(size_t count) {
    const std::string_view piece = bytes_.substr(std::min(at_, bytes_.size()), count);
    at_ += piece.size();
    return piece;
  }
  int64_t Int64() {
    int64_t value = 0;
    const std::string_view piece = Take(sizeof value);
    std::memcpy(&value, piece.data(), piece.size());
    return value;
  }
  std::string_view Rest() { return Take(bytes_.size()); }

 private:
  std::string_view bytes_;
  size_t at_ = 0;
};

struct Written {
  std::map<std::string, int64_t> integers;  // keys whose last row held a whole number
  std::set<std::string> keys;               // every key a row landed under
  bool sound = false;                       // the store's own table, nothing else done to it
};

// Inserts the rows the input spells; a row the table turns down is left out.
void InsertRows(sqlite3* db, Reader& in, Written& written) {
  sqlite3_stmt* insert = nullptr;
  if (sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv(key, value) VALUES(?1, ?2)", -1, &insert, nullptr) != SQLITE_OK) {
    sqlite3_finalize(insert);
    return;
  }
  while (!in.done()) {
    const unsigned kind = in.Byte() % 5;
    const std::string key(in.Take(in.Byte() % 24));
    std::optional<int64_t> integer;
    sqlite3_bind_text(insert, 1, key.c_str(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    switch (kind) {
      case 0: integer = in.Int64(); sqlite3_bind_int64(insert, 2, *integer); break;
      case 1: {
        const std::string_view text = in.Take(in.Byte() % 16);
        sqlite3_bind_text(insert, 2, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
        break;
      }
      case 2: {
        const int64_t bits = in.Int64();
        double real;
        std::memcpy(&real, &bits, sizeof real);
        sqlite3_bind_double(insert, 2, real);
        break;
      }
      case 3: {
        const std::string_view blob = in.Take(in.Byte() % 16);
        sqlite3_bind_blob(insert, 2, blob.data(), static_cast<int>(blob.size()), SQLITE_TRANSIENT);
        break;
      }
      default: sqlite3_bind_null(insert, 2); break;
    }
    if (sqlite3_step(insert) == SQLITE_DONE) {
      written.keys.insert(key);
      // Text that spells a whole number is stored as one by the column's affinity; only
      // rows bound as integers are expected back.
      if (integer)
        written.integers[key] = *integer;
      else
        written.integers.erase(key);
    }
    sqlite3_reset(insert);
    sqlite3_clear_bindings(insert);
  }
  sqlite3_finalize(insert);
}

Written MakeSave(const std::string& path, std::string_view bytes) {
  Reader in(bytes);
  const size_t shape = in.Byte() % (kShapes + 2);
  Written written;
  if (shape == kRawShape) {
    WriteFile(path, in.Rest());
    return written;
  }
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) == SQLITE_OK &&
      sqlite3_exec(db, kTables[shape == kDamagedShape ? 0 : shape], nullptr, nullptr, nullptr) == SQLITE_OK) {
    // A damaged file gets its spoiling bytes from the input's first bytes after the shape.
    const std::string_view spoil = shape == kDamagedShape ? in.Take(8) : std::string_view();
    InsertRows(db, in, written);
    sqlite3_close(db);
    db = nullptr;
    if (shape == kDamagedShape && spoil.size() == 8) {
      std::error_code ec;
      const auto size = fs::file_size(path, ec);
      if (!ec && size > 0) {
        std::string file(size, '\0');
        FILE* f = std::fopen(path.c_str(), "r+b");
        if (f) {
          const size_t got = std::fread(file.data(), 1, file.size(), f);
          for (size_t i = 0; i + 1 < spoil.size() && got > 0; i += 2)
            file[(static_cast<unsigned char>(spoil[i]) * 97u) % got] = spoil[i + 1];
          std::rewind(f);
          std::fwrite(file.data(), 1, got, f);
          std::fclose(f);
        }
      }
    }
  }
  sqlite3_close(db);
  written.sound = shape == 0;
  return written;
}

std::string IntegrityOf(const std::string& path) {
  sqlite3* db = nullptr;
  std::string result = "cannot open";
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* check = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
        sqlite3_step(check) == SQLITE_ROW)
      result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
    sqlite3_finalize(check);
  }
  sqlite3_close(db);
  return result;
}

std::string CheckSave(const std::string& path, const Written& written) {
  engine::RecordingLog log;
  engine::SqliteKvStore::Refusal refusal{};
  {
    auto store = engine::SqliteKvStore::Open(path, log, &refusal);
    if (!store) return "the store refused a save it could move aside";
    const bool kept = store->movedAside().empty();
    if (kept && written.sound) {
      for (const auto& [key, value] : written.integers) {
        const int32_t expected = static_cast<int32_t>(
            std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
        if (store->Find(key) != expected) return "key \"" + key + "\" of a sound save did not read back";
      }
    }
    for (const auto& entry : store->All())
      if (kept && written.sound && !written.keys.count(entry.first)) return "key \"" + entry.first + "\" appeared from nowhere";
    if (!store->Set(kProbeKey, kProbeValue)) return "a write to the opened save failed: " + store->lastFailure();
  }
  auto again = engine::SqliteKvStore::Open(path, log, &refusal);
  if (!again) return "the store refused the save it had just written";
  if (!again->movedAside().empty()) return "the save the store had written was moved aside at reopening";
  if (again->Find(kProbeKey) != kProbeValue) return "the write did not survive a reopening";
  again.reset();
  const std::string integrity = IntegrityOf(path);
  if (integrity != "ok") return "integrity check of the written save: " + integrity;
  return {};
}

}  // namespace

std::string SaveRowsInput(Workspace& workspace, std::string_view bytes) {
  const std::string folder = workspace.scratch("save");
  std::error_code ec;
  fs::remove_all(folder, ec);
  fs::create_directories(folder);
  const std::string path = folder + "/progress.db";
  const Written written = MakeSave(path, bytes);
  std::string verdict = CheckSave(path, written);
  fs::remove_all(folder, ec);
  return verdict;
}

}  // namespace fuzz
