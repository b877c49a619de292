#include "app/battle_replay.h"

#include "app/battle_check.h"
#include "app/battle_recorder.h"
#include "app/battle_runner.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "units/order_dispatcher.h"

namespace {

ReplayOutcome Refused(std::string why) { return {ReplayOutcome::Verdict::Refused, std::move(why), {}}; }
ReplayOutcome Differs(std::string why) { return {ReplayOutcome::Verdict::Differs, std::move(why), {}}; }

}  // namespace

void RecordFeeder::BeforeFrame() {
  const uint64_t now = scene_.frameCount();
  for (; step_ < record_.steps.size() && record_.steps[step_].frame <= now; ++step_) {
    const BattleRecord::Step& step = record_.steps[step_];
    if (step.frame < now) continue;  // before the battle began: nothing to give it
    if (step.order) {
      if (auto* dispatcher = scene_.root().GetComponentInChildren<OrderDispatcher>()) dispatcher->Give(*step.order);
    } else if (engine::GameObject* at = AtPlace(scene_, step.click)) {
      if (auto* button = at->GetComponent<engine::Button>()) button->Click();
    }
  }
}

bool RecordFeeder::AfterFrame() {
  const uint64_t now = scene_.frameCount();
  if (check_ >= record_.checks.size() || record_.checks[check_].frame != now) return true;
  const BattleRecord::Check& recorded = record_.checks[check_++];
  const BattleCheck here = CheckBattle(scene_);
  if (here.hash == recorded.hash) return true;
  difference_ = "frame " + std::to_string(now) + ": " + CheckDifference(here, {recorded.hash, recorded.camps});
  return false;
}

const BattleRecord::Check* RecordFeeder::Unreached() const {
  return check_ < record_.checks.size() ? &record_.checks[check_] : nullptr;
}

BattleOptions ReplayOptions(const BattleRecord::Header& h, const std::string& dataDir) {
  BattleOptions options;
  options.level = h.level;
  options.mode = h.mode;
  options.bot = "";  // the player's part comes from the record
  options.seed = h.seed;
  options.maxSeconds = h.maxSeconds;
  options.dataDir = dataDir;
  options.subject = h.subject;
  options.progress = h.progress;
  return options;
}

ReplayOutcome ReplayBattle(const BattleRecord& record, const std::string& dataDir,
                           std::function<void(const std::string&)> trace) {
  const BattleRecord::Header& h = record.header;
  if (h.format != BattleRecord::kFormat)
    return Refused("record format " + std::to_string(h.format) + ", this program reads format " +
                   std::to_string(BattleRecord::kFormat));
  if (h.program != ProgramVersion())
    return Refused("recorded by program version " + h.program + ", this is " + ProgramVersion());
  BattleOptions options = ReplayOptions(h, dataDir);
  options.trace = std::move(trace);
  BattleRunner runner(options);
  if (runner.Begin() == BattleRunner::Result::Refused) return Refused("the battle cannot be set up: " + runner.refusal());
  {
    BattleRunner::Active active(runner);
    const std::string data = BattleDataHash(h.level);
    if (data != h.data)
      return Refused("recorded on another map or other tables (data " + h.data + ", here " + data + ")");
  }
  RecordFeeder feeder(record, runner.scene());
  bool same = true;
  runner.WatchFrames([&] { feeder.BeforeFrame(); },
                     [&] {
                       if (same && !feeder.AfterFrame()) {
                         same = false;
                         runner.Halt();
                       }
                     });
  const BattleRunner::Result result = runner.Run();
  if (!same) return Differs(feeder.difference());
  const std::string line = runner.ResultLine(result);
  if (const BattleRecord::Check* left = feeder.Unreached())
    return Differs("the battle ended (" + line + ") before the check of frame " + std::to_string(left->frame));
  if (line != record.resultLine) return Differs("the result differs: " + line + " here, " + record.resultLine + " recorded");
  return {ReplayOutcome::Verdict::Same, {}, line};
}
