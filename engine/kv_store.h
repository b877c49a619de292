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
class OwnerLock;

// Why a write did not reach the disk.
enum class WriteFault { kNone, kDiskFull, kNotWritable, kOther };

class KvStore {
 public:
  virtual ~KvStore() = default;
  // The stored value, or nothing when the key was never written.
  virtual std::optional<int32_t> Find(std::string_view key) = 0;
  // Outside a batch, writes through: the value is committed (durable) when Set returns.
  // Inside one, the value is read back at once and reaches the disk when the batch ends.
  // False when the write failed (the failure is logged once by the store).
  virtual bool Set(std::string_view key, int32_t value) = 0;
  // Every key and value, sorted by key.
  virtual std::vector<std::pair<std::string, int32_t>> All() = 0;
  // A key that was never written reads as 0.
  int32_t Get(std::string_view key) { return Find(key).value_or(0); }

  // The sets made while a batch is open reach the disk together when the outermost batch
  // ends: one transaction, one flush, however many keys changed. A frame is one batch.
  void BeginBatch() { ++batch_depth_; }
  // False when the batch's commit failed: each of its sets then counts as a failed write
  // and its keys read as they did before the batch.
  bool EndBatch();
  bool batching() const { return batch_depth_ > 0; }

  // Writes that failed since the store was opened: whoever would say that progress was
  // kept asks here first.
  uint64_t failedWrites() const { return failed_writes_; }
  // Whether the latest write failed; false again once a write lands.
  bool writesFailing() const { return writes_failing_; }
  // The latest failure's cause, as a kind and in the store's own words.
  WriteFault lastFault() const { return last_fault_; }
  const std::string& lastFailure() const { return last_failure_; }

 protected:
  void NoteWrite() { writes_failing_ = false; }
  void NoteFailedWrite(WriteFault fault, std::string why);
  // Writes what the ending batch holds.
  virtual bool CommitBatch() { return true; }

 private:
  int batch_depth_ = 0;
  uint64_t failed_writes_ = 0;
  bool writes_failing_ = false;
  WriteFault last_fault_ = WriteFault::kNone;
  std::string last_failure_;
};

// A batch for as long as it lives; no store, no batch.
class StoreBatch {
 public:
  explicit StoreBatch(KvStore* store) : store_(store) {
    if (store_) store_->BeginBatch();
  }
  ~StoreBatch() {
    if (store_) store_->EndBatch();
  }
  StoreBatch(const StoreBatch&) = delete;
  StoreBatch& operator=(const StoreBatch&) = delete;

 private:
  KvStore* store_;
};

class MemoryKvStore : public KvStore {
 public:
  std::optional<int32_t> Find(std::string_view key) override;
  bool Set(std::string_view key, int32_t value) override;
  std::vector<std::pair<std::string, int32_t>> All() override;
  // The key reads as never written again.
  void Erase(std::string_view key);

 private:
  std::vector<std::pair<std::string, int32_t>> values_;  // sorted by key
};

// SQLite file: one table, prepared statements, WAL journal; each Set its own transaction,
// or a batch's sets one transaction together.
class SqliteKvStore : public KvStore {
 public:
  // Why Open gave no store.
  enum class Refusal { kNone, kInUse, kUnusable };
  // Opens or creates the file (and its folder), and owns it while the store lives: a
  // second opener, in this process or another, is refused (kInUse) until the owner
  // closes or dies, however it dies; the claim is a lock on "<file>.lock".
  // A file that cannot be opened, is no database, fails its integrity check or holds no
  // usable table is moved aside (with its -wal/-shm companions) as "<file>.corrupt-<UTC
  // time stamp YYYYMMDDTHHMMSSZ>", a counter appended if that name is taken; a line is
  // logged and a fresh file is made. Values that are no whole number (text, real, blob)
  // are damage too, of those keys only: the file is copied aside under the same kind of
  // name, each key is logged, and the keys read as never written from then on.
  // Returns nullptr (logging why, and saying why in `refusal`) only when the file
  // cannot be used at all. The log must outlive the store. Reads are served from memory:
  // the owner is the file's one writer.
  static std::unique_ptr<SqliteKvStore> Open(const std::string& path, Log& log, Refusal* refusal = nullptr);
  ~SqliteKvStore() override;
  std::optional<int32_t> Find(std::string_view key) override;
  bool Set(std::string_view key, int32_t value) override;
  std::vector<std::pair<std::string, int32_t>> All() override;
  const std::string& path() const { return path_; }
  // Where a broken file was moved at opening; empty when none was.
  const std::string& movedAside() const { return moved_aside_; }
  // Where the copy of a file with wrong-typed values was made at opening; empty when none was.
  const std::string& copiedAside() const;
  // Transactions written to the file since it was opened: each one flush of its log.
  uint64_t commits() const;

 protected:
  bool CommitBatch() override;

 private:
  struct Impl;
  // The open batch did not reach the disk: its sets count as failed and are undone.
  void LoseBatch(WriteFault fault, const std::string& why);
  SqliteKvStore(std::string path, std::unique_ptr<OwnerLock> lock, std::unique_ptr<Impl> impl);
  std::string path_;
  std::string moved_aside_;
  std::unique_ptr<OwnerLock> lock_;  // released after the connection is closed
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
