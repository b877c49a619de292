#include "scene/battle_time_controls.h"

#include <algorithm>
#include <string>

#include "board/map_scripts.h"

#include "data/game_data.h"
#include "data/sp_data.h"
#include "engine/game_object.h"
#include "engine/scene.h"
#include "engine/ui.h"
#include "scene/ui_build.h"

namespace {
// The board keeps this share of the screen's width clear of the buttons' column.
constexpr float kBoardGap = 0.01f;

void Caption(engine::GameObject* button, const std::string& text) {
  engine::GameObject* caption = button ? button->Find("Text") : nullptr;
  if (auto* label = caption ? caption->GetComponent<engine::Text>() : nullptr) label->text = text;
}
}  // namespace

void BattleTimeControls::Update(float /*dt*/) { Refresh(); }
void BattleTimeControls::PausedUpdate() { Refresh(); }

void BattleTimeControls::Refresh() {
  engine::PlaySpeed& pace = scene().playSpeed();
  const GameData& data = GameData::GetInstance();
  pace.inBattle = pace.offered && data.GetGameIsStart();
  if (!pace.inBattle) pace.Reset();
  // A panel over the battle (or its end) holds it with the game's own stop: the buttons step
  // aside, so nothing of the battle shows over the panel, and come back with the battle.
  const bool shown = pace.inBattle && !data.isstop;
  for (engine::GameObject* button : {pauseButton, speedButton, shareButton})
    if (button && button->activeSelf() != shown) button->SetActive(shown);
  const bool rewind = shown && pace.rewindsLeft > 0;
  if (rewindButton && rewindButton->activeSelf() != rewind) rewindButton->SetActive(rewind);
  Caption(pauseButton, pace.paused ? "继续" : "暂停");
  Caption(speedButton, "×" + std::to_string(pace.speed));
  Caption(shareButton, std::to_string(scene().sendShare().percent) + "%");
}

void AddBattleTimeControls(engine::Scene& scene) {
  engine::GameObject& layer = scene.CreateObject("TimeCanvas");
  layer.set_layer(scene.LayerNumber("UI"));
  layer.AddComponent<engine::Canvas>().sortOrder = 2;
  layer.AddComponent<engine::RectTransform>().Stretch();
  auto& controls = layer.AddComponent<BattleTimeControls>();
  engine::PlaySpeed& pace = scene.playSpeed();
  controls.pauseButton = &MakeButton(layer, "PauseButton", "暂停", {455, -560}, {150, 100}, [&pace] { pace.TogglePause(); }, false);
  controls.speedButton = &MakeButton(layer, "SpeedButton", "×1", {455, -440}, {150, 100}, [&pace] { pace.Cycle(); }, false);
  engine::SendShare& share = scene.sendShare();
  controls.shareButton = &MakeButton(layer, "ShareButton", "100%", {455, -320}, {150, 100}, [&share] { share.Cycle(); }, false);
  controls.rewindButton =
      &MakeButton(layer, "RewindButton", "退回10秒", {455, -200}, {150, 100}, [&pace] { pace.AskRewind(); }, false);
  // Its caption is longer than the others': a smaller letter keeps it on one line.
  if (auto* caption = controls.rewindButton->Find("Text")->GetComponent<engine::Text>()) caption->fontSize = 30;
  // Where the buttons are offered, a board is framed left of their column, so that none of
  // its forts lies under a button the pointer would hit first.
  if (MapScripts* map = SpData::GetInstance().GetMapScripts()) {
    const auto* column = controls.pauseButton->GetComponent<engine::RectTransform>();
    map->playArea = [&scene, column] {
      PlayArea area;
      const float width = static_cast<float>(scene.screen().width);
      if (scene.playSpeed().offered && width > 0) area.right = std::min(area.right, column->ScreenRect().x / width - kBoardGap);
      return area;
    };
  }
}
