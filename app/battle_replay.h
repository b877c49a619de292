#pragma once
// Plays a battle record again headless, feeding its orders and clicks at their frames and
// comparing every check: the same battle gives the same result line.
#include <functional>
#include <string>

#include "app/battle_record.h"

struct ReplayOutcome {
  enum class Verdict { Same, Differs, Refused };
  Verdict verdict = Verdict::Refused;
  std::string message;     // why it differs or was refused
  std::string resultLine;  // the replayed battle's, when it was played to its end
  int exitCode() const { return verdict == Verdict::Same ? 0 : verdict == Verdict::Differs ? 1 : 2; }
};

// `trace` gets the replayed battle's trace lines, as `sim --trace` writes them.
ReplayOutcome ReplayBattle(const BattleRecord& record, const std::string& dataDir,
                           std::function<void(const std::string&)> trace = {});
