#include "app/live_battle_recorder.h"

#include "app/battle_check.h"
#include "app/battle_recorder.h"
#include "app/short_decimal.h"
#include "board/board_events.h"
#include "board/map_scripts.h"
#include "data/game_data.h"
#include "data/player_data.h"
#include "data/scuffle_data.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/services.h"
#include "engine/ui.h"
#include "units/enemy_ai.h"
#include "units/order_dispatcher.h"

namespace {

constexpr double kNoTimeout = 24 * 60 * 60;

bool BattleRuns() {
  const GameData& data = GameData::GetInstance();
  return data.gameisstart && !data.isstop;
}

}  // namespace

LiveBattleRecorder::LiveBattleRecorder(engine::Scene& scene, std::function<void(const BattleRecord&)> decided)
    : scene_(scene), decided_(std::move(decided)) {
  building_ = scene_.events().Subscribe<BoardBuildBegins>(
      [this](BoardBuildBegins&) { random_at_build_ = engine::Services::Get().random->state(); });
}

LiveBattleRecorder::~LiveBattleRecorder() {
  engine::SceneActivation active(scene_);
  Stop();
}

void LiveBattleRecorder::AfterFrame() {
  engine::SceneActivation active(scene_);
  auto* map = scene_.root().GetComponentInChildren<MapScripts>();
  auto* ai = scene_.root().GetComponentInChildren<EnemyAI>();
  if (!map || !ai) return;
  if (!record_) {
    if (ai->endWay() == 0 && !map->startup && random_at_build_ && BattleRuns()) Begin();
    return;
  }
  if (map->startup) {  // a new board: the battle was left before its end
    Stop();
    return;
  }
  ++frames_;
  if (BattleRuns()) ++battle_frames_;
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
  h.subject = data.gamemode == 3 ? data.mainsubnum : 0;
  h.scene = data.gamemode == 5 ? ScuffleData::GetInstance().GetScuffleNum() : 0;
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
  if (auto* dispatcher = scene_.root().GetComponentInChildren<OrderDispatcher>())
    dispatcher->SetSink([this](const Order& order) {
      if (record_) record_->steps.push_back({scene_.frameCount() - first_frame_, order, {}});
    });
  scene_.ui().SetClickSink([this](engine::Button& button) {
    if (record_) record_->steps.push_back({scene_.frameCount() - first_frame_, std::nullopt, PlaceInTree(button.gameObject())});
  });
}

void LiveBattleRecorder::Stop() {
  record_.reset();
  if (auto* dispatcher = scene_.root().GetComponentInChildren<OrderDispatcher>()) dispatcher->SetSink({});
  scene_.ui().SetClickSink({});
}
