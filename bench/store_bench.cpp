// Cost of one Get and one Set of the progress store, on a real file and in memory.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/kv_store.h"
#include "engine/log.h"
#include "tests/temp_folder.h"

namespace {

constexpr int kKeys = 64;

std::vector<std::string> Keys() {
  std::vector<std::string> keys;
  for (int i = 0; i < kKeys; ++i) keys.push_back("subjectlevel" + std::to_string(i));
  return keys;
}

struct FileStore {
  TempFolder temp;
  engine::StreamLog log;
  std::unique_ptr<engine::SqliteKvStore> store = engine::SqliteKvStore::Open(temp / "progress.db", log);
};

void Fill(engine::KvStore& store, const std::vector<std::string>& keys) {
  for (int i = 0; i < kKeys; ++i) store.Set(keys[i], i);
}

void RunGets(benchmark::State& state, engine::KvStore& store) {
  const auto keys = Keys();
  Fill(store, keys);
  int i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(store.Get(keys[i++ % kKeys]));
}

// Changing sets give every Set a new value, so each one is a committed transaction;
// otherwise each Set repeats the value already committed, so no write happens.
void RunSets(benchmark::State& state, engine::KvStore& store, bool changing) {
  const auto keys = Keys();
  Fill(store, keys);
  int i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(store.Set(keys[i % kKeys], changing ? i + kKeys : i % kKeys));
    ++i;
  }
}

void BM_SqliteGet(benchmark::State& state) {
  FileStore file;
  RunGets(state, *file.store);
}

void BM_SqliteSet(benchmark::State& state) {
  FileStore file;
  RunSets(state, *file.store, true);
}

void BM_SqliteSetUnchanged(benchmark::State& state) {
  FileStore file;
  RunSets(state, *file.store, false);
}

// A frame's burst of changing sets, as a battle's end or a menu makes them: one batch,
// so one commit for all of them. A set costs the frame's time over its sets.
void BM_SqliteSetBurst(benchmark::State& state) {
  FileStore file;
  const auto keys = Keys();
  Fill(*file.store, keys);
  const int burst = static_cast<int>(state.range(0));
  int i = 0;
  for (auto _ : state) {
    const engine::StoreBatch frame(file.store.get());
    for (int k = 0; k < burst; ++k, ++i) benchmark::DoNotOptimize(file.store->Set(keys[i % kKeys], i + kKeys));
  }
  // Sets per second of wall time: the flush is waited for, not computed.
  state.SetItemsProcessed(static_cast<int64_t>(state.iterations()) * burst);
}

// SQLite's own floor on the same disk and terms: a bare connection with the store's
// journal, sync level and table, one changing value per transaction, each a flush.
void BM_SqliteFloorCommit(benchmark::State& state) {
  TempFolder temp;
  sqlite3* db = nullptr;
  sqlite3_open((temp / "floor.db").c_str(), &db);
  sqlite3_exec(db, "PRAGMA journal_mode=WAL; PRAGMA synchronous=FULL;"
               "CREATE TABLE kv(key TEXT PRIMARY KEY, value INTEGER NOT NULL) WITHOUT ROWID", nullptr, nullptr, nullptr);
  sqlite3_stmt* upsert = nullptr;
  sqlite3_prepare_v2(db, "INSERT INTO kv(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = excluded.value",
                     -1, &upsert, nullptr);
  const auto keys = Keys();
  int i = 0;
  for (auto _ : state) {
    sqlite3_bind_text(upsert, 1, keys[i % kKeys].c_str(), -1, SQLITE_STATIC);
    sqlite3_bind_int(upsert, 2, i);
    benchmark::DoNotOptimize(sqlite3_step(upsert));
    sqlite3_reset(upsert);
    ++i;
  }
  sqlite3_finalize(upsert);
  sqlite3_close(db);
}

void BM_MemoryGet(benchmark::State& state) {
  engine::MemoryKvStore store;
  RunGets(state, store);
}

void BM_MemorySet(benchmark::State& state) {
  engine::MemoryKvStore store;
  RunSets(state, store, true);
}

}  // namespace

BENCHMARK(BM_SqliteGet);
BENCHMARK(BM_SqliteSet)->UseRealTime();
BENCHMARK(BM_SqliteSetUnchanged);
BENCHMARK(BM_SqliteSetBurst)->Arg(3)->Arg(8)->Arg(32)->UseRealTime();
BENCHMARK(BM_SqliteFloorCommit)->UseRealTime();
BENCHMARK(BM_MemoryGet);
BENCHMARK(BM_MemorySet);
