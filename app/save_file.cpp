/*
 * Opens the save's store and words what to tell when that fails or when later writes were lost.
 */
#include "app/save_file.h"

OpenedSave OpenSave(const std::string& path, engine::Log& log) {
  OpenedSave opened;
  engine::SqliteKvStore::Refusal refusal = engine::SqliteKvStore::Refusal::kNone;
  opened.store = engine::SqliteKvStore::Open(path, log, &refusal);
  if (opened.store) return opened;
  // The refusal is consulted only when no store came back; reasons other than kInUse share the
  // general message.
  opened.inUse = refusal == engine::SqliteKvStore::Refusal::kInUse;
  opened.error = opened.inUse ? "the save " + path + " is in use by another xueba" : "cannot open save " + path;
  return opened;
}

std::string UnsavedProgress(const engine::KvStore& store) {
  if (store.failedWrites() == 0) return {};
  return "progress could not be saved: " + store.lastFailure() + " (" + std::to_string(store.failedWrites()) +
         (store.failedWrites() == 1 ? " write failed)" : " writes failed)");
}
