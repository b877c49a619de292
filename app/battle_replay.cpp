/*
 * Plays a record back and judges it. SetUpReplay turns down another format, program or data,
 * begins the battle and brings it to the record's frame 0; ReplayBattle then hooks a RecordFeeder
 * around the runner's frames, steps going in before a frame and checks compared after it. A
 * differing check halts the run; otherwise JudgeEnd weighs unreached checks and the result line.
 * The feeder's cursors only move forward, so steps and checks have to be in frame order.
 */
#include "app/battle_replay.h"

#include "app/battle_check.h"
#include "app/battle_recorder.h"
#include "app/battle_runner.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "units/enemy_ai.h"
#include "units/order_dispatcher.h"

namespace {

constexpr int kFramesToBegin = 60 * 60;  // a board builds in a few seconds

ReplayOutcome Refused(std::string why) { return {ReplayOutcome::Verdict::Refused, std::move(why), {}}; }
ReplayOutcome Differs(std::string why) { return {ReplayOutcome::Verdict::Differs, std::move(why), {}}; }

}  // namespace

void RecordFeeder::BeforeFrame() {
  // With first_frame_ 400, a step recorded at frame 12 is given when the scene's count is 412.
  // Steps of one frame go in together, in recorded order.
  const uint64_t now = scene_.frameCount() - first_frame_;
  for (; step_ < record_.steps.size() && record_.steps[step_].frame <= now; ++step_) {
    const BattleRecord::Step& step = record_.steps[step_];
    if (step.frame < now) continue;  // before the battle began: nothing to give it
    if (step.order) {
      if (auto* dispatcher = scene_.root().GetComponentInChildren<OrderDispatcher>()) dispatcher->Give(*step.order);
    } else if (engine::GameObject* at = AtPlace(scene_, step.click)) {
      if (auto* button = at->GetComponent<engine::Button>()) scene_.ui().QueueClick(*button);
    }
  }
}

bool RecordFeeder::AfterFrame() {
  const uint64_t now = scene_.frameCount() - first_frame_;
  // A check is compared only when its own frame comes up exactly; one passed over would stay at
  // the cursor, for Unreached to report.
  if (check_ >= record_.checks.size() || record_.checks[check_].frame != now) return true;
  const BattleRecord::Check& recorded = record_.checks[check_++];
  const BattleCheck here = CheckBattle(scene_);
  // The hash alone decides; the camps text is only handed on for the message.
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
  options.scuffleScene = h.scene;
  options.boss = h.boss;
  options.lineup = h.lineup;
  options.progress = h.progress;
  // A stored 20240315 splits into 2024, 3 and 15; a value of 31 or less leaves the date at its
  // default.
  if (h.boss > 0) {
    // The fight is begun again on the day it was fought, and the attempt it took, which
    // the store as recorded no longer holds, is there to take again.
    for (const auto& [key, value] : h.progress)
      if (key == "ReshBossTime" && value > 31) options.date = {value / 10000, value / 100 % 100, value % 100};
    // Begin writes the pairs to the store in order, so this one, added last, wins over a recorded
    // value of the same key.
    options.progress.push_back({"ReshBossNum" + std::to_string(h.boss), 1});
  }
  options.randomAtBuild = h.random;
  return options;
}

ReplaySetup SetUpReplay(const BattleRecord& record, const std::string& dataDir,
                        std::function<void(const std::string&)> trace) {
  ReplaySetup setup;
  const BattleRecord::Header& h = record.header;
  if (h.format != BattleRecord::kFormat) {
    setup.refused = Refused("record format " + std::to_string(h.format) + ", this program reads format " +
                            std::to_string(BattleRecord::kFormat));
    return setup;
  }
  if (h.program != ProgramVersion()) {
    setup.refused = Refused("recorded by program version " + h.program + ", this is " + ProgramVersion());
    return setup;
  }
  BattleOptions options = ReplayOptions(h, dataDir);
  options.trace = std::move(trace);
  setup.runner = std::make_unique<BattleRunner>(options);
  BattleRunner& runner = *setup.runner;
  if (runner.Begin() == BattleRunner::Result::Refused) {
    setup.refused = Refused("the battle cannot be set up: " + runner.refusal());
    return setup;
  }
  {
    BattleRunner::Active active(runner);
    const std::string data = BattleDataHash(h.level);
    if (data != h.data) {
      setup.refused = Refused("recorded on another map or other tables (data " + h.data + ", here " + data + ")");
      return setup;
    }
  }
  // A battle recorded from its first running frame counts its frames from there.
  if (h.random) {
    // The limit is tested before each step, so up to 3601 frames are stepped; a battle that ends
    // or times out before it runs counts as differing too.
    for (int frame = 0; !runner.BattleRuns(); ++frame) {
      if (frame > kFramesToBegin || runner.Step() != BattleRunner::Result::Running) {
        setup.refused = Differs("the battle did not begin as recorded");
        return setup;
      }
    }
    setup.firstFrame = runner.scene().frameCount();
    // The frame that set the battle running stays in the result line's count: if it was the
    // runner's 400th, 399 are taken off.
    setup.framesBefore = runner.frames() - 1;
    BattleRunner::Active active(runner);
    // Set after the loop, because the recorded clock belongs to this frame, not to the start of
    // the build.
    if (auto* ai = runner.scene().root().GetComponentInChildren<EnemyAI>()) ai->aitimenext = h.aiClock;
  }
  return setup;
}

ReplayOutcome JudgeEnd(const BattleRecord& record, const RecordFeeder& feeder, const std::string& line) {
  if (const BattleRecord::Check* left = feeder.Unreached())
    return Differs("the battle ended (" + line + ") before the check of frame " + std::to_string(left->frame));
  // Compared as whole text, so level, battle seconds and frame count have to match along with the
  // result.
  if (line != record.resultLine) return Differs("the result differs: " + line + " here, " + record.resultLine + " recorded");
  return {ReplayOutcome::Verdict::Same, {}, line};
}

ReplayOutcome ReplayBattle(const BattleRecord& record, const std::string& dataDir,
                           std::function<void(const std::string&)> trace) {
  ReplaySetup setup = SetUpReplay(record, dataDir, std::move(trace));
  if (setup.refused) return *setup.refused;
  BattleRunner& runner = *setup.runner;
  RecordFeeder feeder(record, runner.scene(), setup.firstFrame);
  bool same = true;
  runner.WatchFrames([&] { feeder.BeforeFrame(); },
                     [&] {
                       if (same && !feeder.AfterFrame()) {
                         same = false;
                         runner.Halt();
                       }
                     });
  const BattleRunner::Result result = runner.Run();
  // A halted run can return Running, which is no end to judge, so the difference is reported
  // before the result is used.
  if (!same) return Differs(feeder.difference());
  return JudgeEnd(record, feeder, runner.ResultLine(result, setup.framesBefore));
}
