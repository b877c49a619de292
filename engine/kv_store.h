#pragma once
// The integer key-value store behind every progress store.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Log;

class KvStore {
 public:
  virtual ~KvStore() = default;
  // The stored value, or nothing when the key was never written.
  virtual std::optional<int32_t> Find(std::string_view key) = 0;
  // Writes through: the value is committed (durable) when Set returns. False when the
  // write failed (the failure is logged once by the store).
  virtual bool Set(std::string_view key, int32_t value) = 0;
  // Every key and value, sorted by key.
  virtual std::vector<std::pair<std::string, int32_t>> All() = 0;
  // A key that was never written reads as 0.
  int32_t Get(std::string_view key) { return Find(key).value_or(0); }
};

class MemoryKvStore : public KvStore {
 public:
  std::optional<int32_t> Find(std::string_view key) override;
  bool Set(std::string_view key, int32_t value) override;
  std::vector<std::pair<std::string, int32_t>> All() override;

 private:
  std::vector<std::pair<std::string, int32_t>> values_;  // sorted by key
};

// SQLite file: one table, prepared statements, WAL journal, each Set its own transaction.
class SqliteKvStore : public KvStore {
 public:
  // Opens or creates the file (and its folder). A file that cannot be opened, is no
  // database, fails its integrity check or holds no usable table is moved aside (with
  // its -wal/-shm companions) as "<file>.corrupt-<UTC time stamp YYYYMMDDTHHMMSSZ>", a
  // counter appended if that name is taken; a line is logged and a fresh file is made.
  // Returns nullptr (and logs why) only when no file can be used at all. The log must
  // outlive the store. Reads are served from memory: the game is the file's one writer.
  static std::unique_ptr<SqliteKvStore> Open(const std::string& path, Log& log);
  ~SqliteKvStore() override;
  std::optional<int32_t> Find(std::string_view key) override;
  bool Set(std::string_view key, int32_t value) override;
  std::vector<std::pair<std::string, int32_t>> All() override;
  const std::string& path() const { return path_; }
  // Where a broken file was moved at opening; empty when none was.
  const std::string& movedAside() const { return moved_aside_; }

 private:
  struct Impl;
  SqliteKvStore(std::string path, std::unique_ptr<Impl> impl);
  std::string path_;
  std::string moved_aside_;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
