#include "app/live_battle_recorder.h"

#include "app/battle_check.h"
#include "app/battle_recorder.h"
#include "app/battle_replay.h"
#include "app/short_decimal.h"
#include "board/board_events.h"
#include "board/map_scripts.h"
#include "data/boss_data.h"
#include "data/game_data.h"
#include "data/player_data.h"
#include "data/scuffle_data.h"
#include "data/skill_data.h"
#include "data/sp_data.h"
#include "engine/frame_loop.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "flow/game_manage.h"
#include "services/analytics_help.h"
#include "skills/skill_trial.h"
#include "units/battle_rules.h"
#include "units/enemy_ai.h"
#include "units/order_dispatcher.h"

namespace {

constexpr double kNoTimeout = 24 * 60 * 60;
constexpr int kFramesToBegin = 60 * 60;  // a board builds in a few seconds
constexpr const char* kRewindButton = "RewindButton";

}  // namespace

LiveBattleRecorder::LiveBattleRecorder(engine::Scene& scene, std::function<void(const BattleRecord&)> decided,
                                       int rewindsPerBattle)
    : scene_(scene), decided_(std::move(decided)), rewind_limit_(rewindsPerBattle) {
  building_ = scene_.events().Subscribe<BoardBuildBegins>(
      [this](BoardBuildBegins&) { random_at_build_ = engine::Services::Get().random->state(); });
}

LiveBattleRecorder::~LiveBattleRecorder() {
  engine::SceneActivation active(scene_);
  Stop();
}

void LiveBattleRecorder::AfterFrame() {
  engine::PlaySpeed& pace = scene_.playSpeed();
  if (pace.rewindAsked) {
    pace.rewindAsked = false;
    // The frame just stepped is undone with the nine seconds and more before it.
    if (Rewind()) return;
  }
  engine::SceneActivation active(scene_);
  pace.rewindsLeft = record_ ? rewind_limit_ - rewinds_ : 0;
  auto* map = scene_.root().GetComponentInChildren<MapScripts>();
  auto* ai = scene_.root().GetComponentInChildren<EnemyAI>();
  if (!map || !ai) return;
  if (!record_) {
    if (ai->endWay() == 0 && !map->startup && random_at_build_ && BattleRunning()) Begin();
    return;
  }
  if (map->startup) {  // a new board: the battle was left before its end
    Stop();
    return;
  }
  ++frames_;
  if (BattleRunning()) ++battle_frames_;
  const uint64_t frame = scene_.frameCount() - first_frame_;
  if (frame % BattleRecord::kCheckEvery == 0) {
    const BattleCheck check = CheckBattle(scene_);
    record_->checks.push_back({frame, check.hash, check.camps});
  }
  if (const int way = ai->endWay(); way != 0) {
    record_->result = way == 2 ? "victory" : "defeat";
    record_->resultLine = "result=" + record_->result + " level=" + std::to_string(record_->header.level) +
                          " battle_seconds=" + ShortDecimal(battle_frames_ * double(engine::kFrameStep)) +
                          " frames=" + std::to_string(frames_);
    BattleRecord decided = std::move(*record_);
    Stop();
    if (decided_) decided_(decided);
  }
}

void LiveBattleRecorder::Begin() {
  const GameData& data = GameData::GetInstance();
  BattleRecord record;
  BattleRecord::Header& h = record.header;
  h.program = ProgramVersion();
  h.mode = data.gamemode;
  h.level = data.nowlevel;
  h.data = BattleDataHash(h.level);
  // In a campaign trial battle the player's region carries the lent subject, not the chosen one.
  const SkillTrial* trial = SpData::GetInstance().GetSkillTrial();
  h.subject = data.gamemode == 3 ? data.mainsubnum : data.gamemode == 1 && trial ? trial->TrialSubject() : 0;
  h.scene = data.gamemode == 5 ? ScuffleData::GetInstance().GetScuffleNum() : 0;
  if (data.gamemode == 4) {
    // The fight is begun again on the boss screen: the boss and the members of its line-up.
    const BossData& boss = BossData::GetInstance();
    h.boss = boss.nowchosseboss;
    for (int subject : boss.nowchoosenum)
      if (subject != 0) h.lineup.push_back(subject);
  }
  h.difficulty = PlayerData::GetInstance().GetDifSetting();
  h.seed = 0;
  h.maxSeconds = kNoTimeout;
  h.progress = engine::Services::Get().store->All();
  h.random = random_at_build_;
  if (auto* ai = scene_.root().GetComponentInChildren<EnemyAI>()) h.aiClock = ai->aitimenext;
  random_at_build_.reset();  // one record per board
  record_ = std::move(record);
  first_frame_ = scene_.frameCount();
  frames_ = battle_frames_ = 1;  // the first running frame is one of the battle's
  rewinds_ = 0;
  Listen();
}

void LiveBattleRecorder::Listen() {
  if (auto* dispatcher = scene_.root().GetComponentInChildren<OrderDispatcher>())
    dispatcher->SetSink([this](const Order& order) {
      if (record_) record_->steps.push_back({scene_.frameCount() - first_frame_, order, {}});
    });
  scene_.ui().SetClickSink([this](engine::Button& button) {
    // Taking the battle back is not part of it.
    if (record_ && button.gameObject().name() != kRewindButton)
      record_->steps.push_back({scene_.frameCount() - first_frame_, std::nullopt, PlaceInTree(button.gameObject())});
  });
}

bool LiveBattleRecorder::Rewind() {
  if (!record_ || rewinds_ >= rewind_limit_) return false;
  engine::SceneActivation active(scene_);
  GameManage* game = SpData::GetInstance().GetGameManage();
  if (!game) return false;
  const uint64_t now = scene_.frameCount() - first_frame_;
  const uint64_t target = now > kRewindFrames ? now - kRewindFrames : 0;
  // The battle up to the frame it goes back to: the steps given before it, the checks made
  // by then.
  BattleRecord kept = std::move(*record_);
  std::erase_if(kept.steps, [target](const BattleRecord::Step& step) { return step.frame >= target; });
  std::erase_if(kept.checks, [target](const BattleRecord::Check& check) { return check.frame > target; });
  const int rewinds = rewinds_ + 1;
  Stop();
  // The board again, from where the random source stood when it was first built.
  {
    const engine::Random::State start = *kept.header.random;
    engine::Subscription building = scene_.events().Subscribe<BoardBuildBegins>(
        [start](BoardBuildBegins&) { engine::Services::Get().random->Restore(start); });
    // A skill trial's battle is built again with its lent subject, and stays the trial's.
    SkillTrial* trial = SpData::GetInstance().GetSkillTrial();
    const int trialnum = trial ? trial->trialnum : -1;
    if (trial) SkillData::GetInstance().SetSubRetry(trial->TrialSubject());
    game->initMap();
    if (trial) trial->trialnum = trialnum;
  }
  random_at_build_.reset();
  engine::FrameLoop loop(scene_);  // no recorder watches these frames
  for (int frame = 0; !BattleRunning() && frame < kFramesToBegin; ++frame) loop.Step();
  if (!BattleRunning()) return false;
  if (auto* ai = scene_.root().GetComponentInChildren<EnemyAI>()) ai->aitimenext = kept.header.aiClock;
  first_frame_ = scene_.frameCount();
  frames_ = battle_frames_ = 1;
  RecordFeeder feeder(kept, scene_, first_frame_);
  while (scene_.frameCount() - first_frame_ < target) {
    feeder.BeforeFrame();
    loop.Step();
    ++frames_;
    if (BattleRunning()) ++battle_frames_;
    if (!feeder.AfterFrame()) {
      engine::Services::Get().log->Write("rewind: the battle played again differs: " + feeder.difference());
      break;
    }
  }
  record_ = std::move(kept);
  rewinds_ = rewinds;
  scene_.playSpeed().rewindsLeft = rewind_limit_ - rewinds_;
  GameData::GetInstance().tally.rewinds = rewinds_;
  AnalyticsHelp::GetInstance().ReportBattleRewound(rewinds_);
  Listen();
  return true;
}

void LiveBattleRecorder::Stop() {
  record_.reset();
  if (auto* dispatcher = scene_.root().GetComponentInChildren<OrderDispatcher>()) dispatcher->SetSink({});
  scene_.ui().SetClickSink({});
}
