#include "app/battle_runner.h"

#include "app/battle_access.h"
#include "app/bot.h"
#include "app/boss_fight.h"
#include "app/button_press.h"
#include "app/device_services.h"
#include "app/scuffle_battle.h"
#include "app/short_decimal.h"
#include "board/board_events.h"
#include "board/map_scripts.h"
#include "board/num_change.h"
#include "data/endless_data.h"
#include "data/game_data.h"
#include "data/player_data.h"
#include "data/scuffle_data.h"
#include "data/skill_data.h"
#include "data/sp_data.h"
#include "engine/tween.h"
#include "flow/endless_events.h"
#include "flow/game_manage.h"
#include "modes/endless_mode.h"
#include "scene/game_scene.h"
#include "services/analytics_help.h"
#include "skills/skill_trial.h"
#include "units/battle_rules.h"
#include "units/battle_trace.h"
#include "units/enemy_ai.h"

namespace {
constexpr double kProgressEvery = 30;
constexpr double kClosingSeconds = 1.5;
constexpr int kTrialPatienceFrames = 600;  // the trial's offer shows after half a second

EnemyAI* BoardAI(engine::Scene& scene) { return scene.root().GetComponentInChildren<EnemyAI>(); }

void PrepareEndlessRun(int map) {
  EndlessData& run = EndlessData::GetInstance();
  const int secondLayer = 2;
  if (run.GetEndlessmessage(1) < secondLayer) {
    // A new run, as the endless screen sets one up, moved on to its second layer.
    run.SetEndlessmessage(1, 0);
    if (EndlessMode* endless = SpData::GetInstance().GetEndlessMode()) endless->UpdateEndlessMessag();
    run.SetEndlessmessage(1, secondLayer);
  }
  run.SetEndlessmessage(4, map);
}
}  // namespace

const char* ResultName(BattleRunner::Result result) {
  switch (result) {
    case BattleRunner::Result::Victory: return "victory";
    case BattleRunner::Result::Defeat: return "defeat";
    case BattleRunner::Result::Timeout: return "timeout";
    case BattleRunner::Result::Refused: return "refused";
    case BattleRunner::Result::Running: break;
  }
  return "running";
}

BattleRunner::BattleRunner(BattleOptions options, engine::KvStore* store)
    : options_(std::move(options)), services_(options_.dataDir, options_.seed) {
  services_.date.date = options_.date;
  previous_ = engine::Services::Get();
  external_store_ = store != nullptr;
  if (store) {
    engine::Services withStore = previous_;
    withStore.store = store;
    engine::Services::Install(withStore);
  }
  if (options_.analyticsFile) device_ = std::make_unique<DeviceServices>();
  own_ = engine::Services::Get();
}

BattleRunner::~BattleRunner() {
  {
    Active active(*this, false);
    bot_.reset();
    scene_.reset();
  }
  device_.reset();
  engine::Services::Install(previous_);
}

BattleRunner::Active::Active(BattleRunner& runner, bool withBattle)
    : previous_(engine::Services::Install(runner.own_)), progress_(runner.progress_) {
  if (withBattle && runner.scene_) battle_ = std::make_unique<engine::SceneActivation>(*runner.scene_);
}

BattleRunner::Active::~Active() {
  battle_.reset();
  engine::Services::Install(previous_);
}

BattleRunner::Result BattleRunner::Begin() {
  Active active(*this);
  for (const auto& [key, value] : options_.progress) engine::Services::Get().store->Set(key, value);
  scene_ = std::make_unique<engine::Scene>();
  loop_ = std::make_unique<engine::FrameLoop>(*scene_);
  BuildGameScene(*scene_);
  engine::SceneActivation battle(*scene_);
  if (options_.trace) BattleTrace::GetInstance().SetSink(options_.trace);
  auto& data = GameData::GetInstance();
  data.SetGameMode(options_.mode);
  data.SetNowLevel(options_.level);
  data.SetMainSubNum(options_.subject);
  if (options_.scuffleScene > 0) ScuffleData::GetInstance().SetScuffleNum(options_.scuffleScene);
  // A battle kept in memory is played as by a player who has come that far, so the level
  // asked for is the one built (and the opponents take the pace of that level).
  PlayerData& player = PlayerData::GetInstance();
  if (!external_store_ && options_.mode == 1 && player.getLevelInfo() < options_.level)
    player.setLevelInfo(options_.level);
  if (!external_store_ && options_.mode == 3 && player.GetSubjectLevelNum(options_.subject) < options_.level)
    player.SetSubjectLevelNum(options_.subject, options_.level);
  if (!external_store_ && options_.mode == 5) ReachScuffleLevel(options_.scuffleScene, options_.level);
  // Likewise one endless battle in memory is a run past its first layer on the level's
  // map, which the endless screen keeps (a first layer would draw a map of its own).
  if (!external_store_ && options_.mode == 2) PrepareEndlessRun(options_.level);
  // The builder would play another level than the one asked for, or none.
  refusal_ = WhyBattleNotPlayable(*scene_, external_store_);
  if (!refusal_.empty()) return Result::Refused;
  // Outside an exam the subject is the player's own choice, as the start screen stores it.
  if (options_.subject > 0) PlayerData::GetInstance().SetSubSelect(options_.subject);
  AnalyticsHelp::GetInstance().initAnalytics();  // as at start-up, before any event
  // A battle kept in memory is played without a skill trial, as its map stands.
  SkillTrial* trial = SpData::GetInstance().GetSkillTrial();
  if (!external_store_ && options_.mode == 1 && trial && !engine::Services::Get().store->Find("SkillTrialNum"))
    SkillData::GetInstance().SetSkillTrialNum(static_cast<int>(trial->triallevel.size()));
  auto* map = scene_->root().GetComponentInChildren<MapScripts>();
  auto* ai = BoardAI(*scene_);
  GameManage* game = SpData::GetInstance().GetGameManage();
  if (!map || !ai || !game) {
    refusal_ = "the scene has no board";
    return Result::Refused;
  }
  map->SetRandName();  // forts and tiles are named from the name table, as at start-up
  // The battle controller prepares the board as the menus do, so the builder takes the
  // battle's mode and the canvas shows the level being played.
  // A battle played again from a record builds its board from where the random source stood then.
  engine::Subscription building;
  if (options_.randomAtBuild)
    building = scene_->events().Subscribe<BoardBuildBegins>(
        [this](BoardBuildBegins&) { engine::Services::Get().random->Restore(*options_.randomAtBuild); });
  if (options_.mode == 4 && options_.boss > 0) {
    const BossFightStart fight = StartBossFight(*scene_, *loop_, {options_.boss, options_.lineup}, !external_store_);
    no_attempt_ = fight.noAttempt;
    refusal_ = fight.refusal;
    if (!refusal_.empty()) return Result::Refused;
  } else if (options_.mode == 2) {
    // The endless screen opens as the mode menu opens it; its start button begins the layer.
    if (game->endless) game->endless->SetActive(true);
    scene_->events().Publish(EndlessWanted{EndlessWanted::What::Come});
  } else {
    game->initMap();
  }
  // With the player's own save a trial may be offered first; the runner declines it.
  if (trial && trial->OfferPending()) {
    engine::GameObject* offer = scene_->FindDeep("trialmessage");
    // Shown and grown in: a growing panel takes no press.
    for (int frame = 0; frame < kTrialPatienceFrames && offer && (!offer->activeInHierarchy() || scene_->tweens().IsTweening(*offer));
         ++frame)
      loop_->Step();
    engine::GameObject* decline = scene_->FindDeep("trialdecline");
    refusal_ = PressButton(*scene_, *loop_, decline, "trialdecline");
    if (!refusal_.empty()) return Result::Refused;
  }
  ai->isaiaction = options_.scripted;
  if (map->mapRefused()) {
    refusal_ = "map refused: " + map->lastMapError();
    return Result::Refused;
  }
  if (const std::optional<Bot::Kind> kind = Bot::Named(options_.bot)) bot_ = std::make_unique<Bot>(*kind, *scene_);
  return Result::Running;
}

BattleRunner::Result BattleRunner::Step() {
  Active active(*this);
  if (bot_) bot_->BeforeFrame();
  if (before_frame_) before_frame_();
  loop_->Step(engine::kFrameStep);
  if (after_frame_) after_frame_();
  ++frames_;
  auto& data = GameData::GetInstance();
  // An endless layer starts from the endless screen's start button, once it is offered.
  if (options_.mode == 2 && !started_)
    if (EndlessMode* endless = SpData::GetInstance().GetEndlessMode(); endless && endless->playbtn &&
                                                                        endless->playbtn->activeInHierarchy())
      endless->StartNextLevel();
  if (data.GetGameIsStart()) started_ = true;
  if (started_ && BattleRunning()) ++battle_frames_;
  auto* ai = BoardAI(*scene_);
  int way = ai ? ai->endWay() : 0;
  if (way == 2) return Result::Victory;
  if (way == 1) return Result::Defeat;
  if (battleSeconds() >= options_.maxSeconds) return Result::Timeout;
  return Result::Running;
}

void BattleRunner::StepPaused() {
  Active active(*this);
  if (bot_) bot_->BeforeFrame();
  loop_->StepPaused();
}

BattleRunner::Result BattleRunner::Run(const std::function<void(const std::string&)>& progress) {
  double nextReport = kProgressEvery;
  // A board that never starts (a build that hangs) still ends: the frame budget counts too.
  const uint64_t frameBudget = static_cast<uint64_t>((options_.maxSeconds + 120) * 60);
  Active active(*this);
  for (;;) {
    Result r = Step();
    if (progress && battleSeconds() >= nextReport) {
      progress(ProgressLine());
      nextReport += kProgressEvery;
    }
    if (r == Result::Victory || r == Result::Defeat) {
      // The closing camera hands the result to the battle controller, which books the progress.
      loop_->RunSeconds(kClosingSeconds);
      return r;
    }
    if (r != Result::Running || halted_) return r;
    if (frames_ >= frameBudget) return Result::Timeout;
  }
}

std::string BattleRunner::ProgressLine() const {
  int forts[3] = {}, troops[3] = {};
  if (auto* ai = BoardAI(*scene_))
    for (const auto& h : ai->houseVector) {
      engine::GameObject* fort = h.get();
      if (!fort) continue;
      int side = fort->CompareTag("Our") ? 0 : (fort->CompareTag("Fort") ? 2 : 1);
      ++forts[side];
      if (auto* n = fort->GetComponent<NumChange>()) troops[side] += n->GetNum();
    }
  return "t=" + ShortDecimal(battleSeconds()) + " our=" + std::to_string(forts[0]) + "/" + std::to_string(troops[0]) +
         " enemy=" + std::to_string(forts[1]) + "/" + std::to_string(troops[1]) + " neutral=" +
         std::to_string(forts[2]) + "/" + std::to_string(troops[2]);
}

std::string BattleRunner::ResultLine(Result result, uint64_t framesBefore) const {
  return std::string("result=") + ResultName(result) + " level=" + std::to_string(options_.level) +
         " battle_seconds=" + ShortDecimal(battleSeconds()) + " frames=" + std::to_string(frames_ - framesBefore);
}

bool BattleRunner::BattleRuns() {
  Active active(*this);
  return BattleRunning();
}
