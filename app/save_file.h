#pragma once
// The save of one run of the program: opened for writing and owned while the run lasts,
// and what the run must say when progress did not reach it.
#include <memory>
#include <string>

#include "engine/kv_store.h"
#include "engine/log.h"

struct OpenedSave {
  std::unique_ptr<engine::SqliteKvStore> store;
  std::string error;   // without a store: what to tell ("the save F is in use by another xueba", ...)
  bool inUse = false;  // without a store: because another xueba owns it
};

OpenedSave OpenSave(const std::string& path, engine::Log& log);

// "progress could not be saved: disk I/O error (3 writes failed)", or empty when every
// write reached the store.
std::string UnsavedProgress(const engine::KvStore& store);
