#pragma once
// The per-frame passes walk long lists of objects spread over the heap. Asking for an
// entry's memory this many steps before it is read lets the loads overlap.
#include <cstddef>

namespace engine {

inline constexpr size_t kPrefetchAhead = 8;

}  // namespace engine
