#pragma once
// What every progress store shares: the store in use and the shape of indexed keys.
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "engine/kv_store.h"
#include "engine/services.h"

// The store in use, looked up afresh on every call so a swapped store takes effect at once.
inline engine::KvStore& ProgressStore() { return *engine::Services::Get().store; }

// An indexed key: the base text followed by the decimal index, no separator.
inline std::string IndexedKey(std::string_view base, int index) { return std::string(base) + std::to_string(index); }

// The nearest 32-bit value: stored values are 32-bit.
inline int32_t ClampToInt(int64_t value) {
  if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(value);
}

// Sums kept in the store saturate instead of wrapping past the 32-bit range.
inline int32_t SaturatingAdd(int32_t a, int32_t b) { return ClampToInt(int64_t{a} + int64_t{b}); }
