#pragma once
// The per-frame passes walk long lists of objects spread over the heap. Asking for an
// entry's memory this many steps before it is read lets the loads overlap.
#include <cstddef>

namespace engine {

inline constexpr size_t kPrefetchAhead = 8;

// Asks for the first `lines` cache lines of an object (a component's or an object's
// fields that a pass reads usually span more than one).
inline void PrefetchLines(const void* object, int lines) {
  for (int k = 0; k < lines; ++k) __builtin_prefetch(static_cast<const char*>(object) + 64 * k);
}

}  // namespace engine
