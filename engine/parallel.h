#pragma once
// Runs many independent jobs on a few threads of this process. Each job sees only what
// it installs on its own thread (services, battle, progress), so jobs never meet.
#include <cstddef>
#include <functional>

namespace engine {

// Calls job(0) .. job(count - 1), at most `threads` at once (the calling thread is one of
// them), and returns when all are done. Jobs are handed out in order.
void RunInParallel(size_t count, int threads, const std::function<void(size_t)>& job);

}  // namespace engine
