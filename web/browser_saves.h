#pragma once
// The progress in the browser's persistent storage: the SQLite file lives on an IndexedDB
// file system, read in before the game starts and written back after every frame that
// committed to it, so a reload or a closed tab loses nothing the desktop would keep.
#include <cstdint>
#include <functional>

#include "engine/kv_store.h"

namespace web {

// Mounts the persistent folder and reads it in; `ready` runs once it is there.
void LoadSaves(std::function<void()> ready);

class SaveFlusher {
 public:
  explicit SaveFlusher(const engine::SqliteKvStore& store) : store_(store), flushed_(store.commits()) {}
  // Writes the folder back when the store committed since the last call. A flush still
  // under way is followed by one more when it ends, never by two at once.
  void AfterFrame();
  uint64_t flushes() const { return flushes_; }

 private:
  const engine::SqliteKvStore& store_;
  uint64_t flushed_;
  uint64_t flushes_ = 0;
};

}  // namespace web
