/*
 * Workers, the caller included, draw job indices from one shared atomic counter until it reaches
 * the count.
 */
#include "engine/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace engine {

void RunInParallel(size_t count, int threads, const std::function<void(size_t)>& job) {
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < count; i = next++) job(i);
  };
  // Less one for the caller: 8 threads and 3 jobs start 2 helpers; 0 jobs, none.
  const size_t helpers = std::min(static_cast<size_t>(std::max(threads, 1)), std::max<size_t>(count, 1)) - 1;
  std::vector<std::thread> started;
  for (size_t t = 0; t < helpers; ++t) started.emplace_back(work);
  work();
  for (std::thread& thread : started) thread.join();
}

}  // namespace engine
