/*
 * Counts open batches and records failed writes for the stores, and implements a store held in one
 * sorted vector, where lookup, insertion and removal share one binary search.
 */
#include "engine/kv_store.h"

#include <algorithm>

namespace engine {

void KvStore::NoteFailedWrite(WriteFault fault, std::string why) {
  ++failed_writes_;
  writes_failing_ = true;
  last_fault_ = fault;
  last_failure_ = std::move(why);
}

bool KvStore::EndBatch() {
  if (batch_depth_ == 0) return true;
  // With two batches open, the first call leaves depth 1 and returns true; the second reaches 0
  // and returns CommitBatch's result.
  return --batch_depth_ > 0 || CommitBatch();
}

namespace {

using Entries = std::vector<std::pair<std::string, int32_t>>;

Entries::iterator LowerBound(Entries& entries, std::string_view key) {
  return std::lower_bound(entries.begin(), entries.end(), key,
                          [](const auto& entry, std::string_view k) { return entry.first < k; });
}

}  // namespace

std::optional<int32_t> MemoryKvStore::Find(std::string_view key) {
  auto it = LowerBound(values_, key);
  if (it == values_.end() || it->first != key) return std::nullopt;
  return it->second;
}

bool MemoryKvStore::Set(std::string_view key, int32_t value) {
  auto it = LowerBound(values_, key);
  if (it != values_.end() && it->first == key) {
    it->second = value;
  } else {
    // The search stopped at the first key greater than this one, so inserting there keeps the
    // order.
    values_.emplace(it, std::string(key), value);
  }
  return true;
}

void MemoryKvStore::Erase(std::string_view key) {
  auto it = LowerBound(values_, key);
  if (it != values_.end() && it->first == key) values_.erase(it);
}

Entries MemoryKvStore::All() { return values_; }

}  // namespace engine
