/*
 * Runs battle tasks in parallel and turns exceptions into crashed outcomes.
 */
#include "app/battle_pool.h"

#include <algorithm>
#include <exception>

#include "engine/parallel.h"

std::vector<BattleOutcome> PlayInWorkers(const std::vector<BattleTask>& tasks, int jobs, const BattleFunction& play) {
  // Sized beforehand so that workers write to separate slots by task index, without a lock and in
  // task order.
  std::vector<BattleOutcome> outcomes(tasks.size());
  engine::RunInParallel(tasks.size(), jobs, [&](size_t i) {
    try {
      outcomes[i] = play(tasks[i]);
    } catch (const std::exception&) {
      outcomes[i] = BattleOutcome{};
      outcomes[i].result = "crashed";
    }
    // One line: a reason is reported whole, its line breaks as spaces.
    std::replace(outcomes[i].refusal.begin(), outcomes[i].refusal.end(), '\n', ' ');
  });
  return outcomes;
}
