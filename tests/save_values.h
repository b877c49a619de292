#pragma once
// Values written into and read from a save file, as another run of the program leaves them.
#include <string>
#include <utility>

#include "engine/kv_store.h"
#include "engine/log.h"

inline void Seed(const std::string& save, std::initializer_list<std::pair<const char*, int>> values) {
  engine::RecordingLog log;
  auto store = engine::SqliteKvStore::Open(save, log);
  for (auto [key, value] : values) store->Set(key, value);
}

inline int Stored(const std::string& save, const char* key) {
  engine::RecordingLog log;
  return engine::SqliteKvStore::Open(save, log)->Get(key);
}
