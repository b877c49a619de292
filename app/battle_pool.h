#pragma once
// Plays many headless battles side by side. The game keeps its state in process-wide
// singletons, so each battle runs in a forked worker process of its own: battles cannot
// disturb one another, a battle that crashes is reported instead of ending the run, and
// every outcome depends only on the battle's level and seed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct BattleTask {
  int level = 1;
  uint64_t seed = 1;
};

struct BattleOutcome {
  std::string result;  // "victory", "defeat", "timeout", "refused" or "crashed"
  double seconds = 0;  // battle seconds
  uint64_t frames = 0;
  std::string refusal;  // why a refused battle was refused, one line
  bool won() const { return result == "victory"; }
};

using BattleFunction = std::function<BattleOutcome(const BattleTask&)>;

// Runs `play` for every task, at most `jobs` workers at once; the outcomes come back in
// the order of the tasks. `play` runs only in the workers, never in the calling process.
std::vector<BattleOutcome> PlayInWorkers(const std::vector<BattleTask>& tasks, int jobs, const BattleFunction& play);
