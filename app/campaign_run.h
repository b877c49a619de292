#pragma once
// The campaign played as a person plays it: from the start screen through the real
// buttons (play, mode, chapter, level, then the result panel's next or retry), with the
// bot playing each battle. One line per battle, then the progress reached.
#include <cstdint>
#include <ostream>
#include <string>

#include "engine/kv_store.h"

struct CampaignOptions {
  int battles = 1;
  uint64_t seed = 1;
  std::string dataDir;
  double maxSeconds = 1200;  // battle seconds before a battle counts as timed out
  std::string recordDir = {};  // each decided battle's record goes here, battle-N.xrp (none: no records)
};

// Plays; `store` keeps the progress (nullptr: in memory). Returns why it had to stop
// (a button missing, hidden, covered or not pressable; a battle that did not end;
// progress that the store could not save), or an empty text when every battle was played.
std::string RunCampaign(const CampaignOptions& options, engine::KvStore* store, std::ostream& out);
