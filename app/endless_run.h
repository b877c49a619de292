#pragma once
// An endless run played as a person plays it: from the start screen through the mode menu
// to the endless screen, then layer after layer through its buttons (upgrades bought in
// turn while the energy pays, the start button, the bot in battle, the won layer's panel
// left, a lost layer retried), and, when asked, the run settled. One line per layer.
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/kv_store.h"

struct EndlessOptions {
  int layers = 1;
  bool settle = false;
  std::string bot = "greedy";  // "greedy", "expert" or "idle"
  uint64_t seed = 1;
  std::string dataDir;
  double maxSeconds = 1200;  // battle seconds before a layer counts as timed out
};

// Plays; `store` keeps the progress (nullptr: in memory, at campaign progress 10). Returns
// why it had to stop (a button it needs missing, hidden, covered or not pressable; a save
// that has not opened endless mode; progress the store could not save), or an empty text.
std::string RunEndless(const EndlessOptions& options, engine::KvStore* store, std::ostream& out);
