#pragma once
// Plays many headless battles side by side on threads of this process. Each battle owns
// its state and installs it on its own thread, so battles cannot disturb one another, a
// battle that fails is reported instead of ending the run, and every outcome depends only
// on the battle's level and seed.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

struct BattleTask {
  int level = 1;
  uint64_t seed = 1;
  int subject = 0;  // in exams, the exam subject
};

struct BattleOutcome {
  std::string result;  // "victory", "defeat", "timeout", "refused" or "crashed" (it threw)
  double seconds = 0;  // battle seconds
  uint64_t frames = 0;
  std::string refusal;  // why a refused battle was refused, one line
  bool won() const { return result == "victory"; }
};

using BattleFunction = std::function<BattleOutcome(const BattleTask&)>;

// Runs `play` for every task, at most `jobs` at once; the outcomes come back in the order
// of the tasks.
std::vector<BattleOutcome> PlayInWorkers(const std::vector<BattleTask>& tasks, int jobs, const BattleFunction& play);
