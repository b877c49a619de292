#include "flow/battle_pause.h"

#include "board/board_events.h"
#include "data/game_data.h"
#include "engine/scene.h"

void BattlePause::Awake() {
  closed_ = scene().events().Subscribe<PausingPanelClosed>([this](PausingPanelClosed& e) {
    e.heard = true;
    Resume();
  });
  // A battle that starts behind a panel is held at once, before anything of it runs.
  started_ = scene().events().Subscribe<BattleStarted>([this](BattleStarted&) {
    GameData& data = GameData::GetInstance();
    if (data.gameisstart && AnyPanelShown()) data.isstop = true;
  });
}

void BattlePause::Update(float dt) {
  GameData& data = GameData::GetInstance();
  if (data.gameisstart && AnyPanelShown()) data.isstop = true;
  if (data.gameisstart && !data.isstop) data.tally.seconds += dt;
}

bool BattlePause::AnyPanelShown() const {
  for (const engine::GameObject* panel : panels)
    if (panel && panel->activeInHierarchy()) return true;
  return false;
}

void BattlePause::Resume() {
  GameData& data = GameData::GetInstance();
  if (data.gameisstart && !AnyPanelShown()) data.isstop = false;
}

void ResumeRunningBattle(engine::Scene& scene) {
  if (scene.events().Publish(PausingPanelClosed{}).heard) return;
  // A scene without the panel keeper (a bare battle) has only the panel that closed.
  GameData& data = GameData::GetInstance();
  if (data.gameisstart) data.isstop = false;
}
