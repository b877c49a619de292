/*
 * Assembles the whole battle scene in a fixed order. Templates are registered first, then the
 * camera is made, then the board object "Map" with its map builder, effects and walls. Units,
 * sound, menus and the battle's controls follow, and several of them take the map or look it up.
 * The parts meet through pointers set here and through the SpData registry.
 */
#include "scene/game_scene.h"

#include <cmath>

#include "board/map_scripts.h"
#include "data/sp_data.h"
#include "engine/camera.h"
#include "scene/battle.h"
#include "scene/battle_effects.h"
#include "scene/battle_hint.h"
#include "scene/battle_time_controls.h"
#include "scene/board_palette.h"
#include "scene/board_templates.h"
#include "scene/board_walls.h"
#include "scene/capture_pops.h"
#include "scene/city_panel.h"
#include "scene/class_items.h"
#include "scene/equip_templates.h"
#include "scene/loading_indicator.h"
#include "scene/menus.h"
#include "scene/scene_audio.h"
#include "scene/scuffle_templates.h"
#include "scene/skill_templates.h"
#include "scene/units_templates.h"
#include "skills/subject_skills.h"

namespace {

// The camera looks along +z and down; the map builder places it 5 cells in front of the
// board's middle row, so its height puts that row in the middle of the screen.
constexpr float kCameraPitch = 55;
constexpr float kCameraLead = 5;

engine::Camera& BuildBoardCamera(engine::Scene& scene) {
  engine::GameObject& eye = scene.CreateObject("Main Camera");
  eye.SetLocalEulerAngles({kCameraPitch, 0, 0});
  // The centre of the view drops tan 55°, about 1.43, for each cell forward, so a lead of 5 cells
  // needs a height of about 7.14. Changing the pitch or the lead moves the height with it.
  const float heightForLead = kCameraLead * std::tan(kCameraPitch * 3.14159265f / 180.0f);
  eye.SetLocalPosition({0, heightForLead, -10});
  return eye.AddComponent<engine::Camera>();
}

MapScripts& BuildBoard(engine::Scene& scene, engine::Camera& camera) {
  engine::GameObject& board = scene.CreateObject("Map");
  engine::GameObject& grounds = board.CreateChild("Grounds");
  engine::GameObject& scuskill = board.CreateChild("scuskill");
  engine::GameObject& loading = board.CreateChild("Loading");
  // Starts hidden; the indicator added below still gets built under it.
  loading.SetActive(false);
  auto& map = board.AddComponent<MapScripts>();
  board.AddComponent<SubjectSkillAttacher>();
  map.camera = &camera;
  map.grounds = &grounds;
  map.scuskill = &scuskill;
  map.loading = &loading;
  AddLoadingIndicator(loading, map);
  SpData::GetInstance().mapsp = &map;
  for (const engine::Color& plate : board_palette::kRegionPlates) map.sili.push_back({plate});
  auto& effects = board.AddComponent<BattleEffects>();
  effects.map = &map;
  effects.grounds = grounds.handle();
  effects.holder = &board.CreateChild("Effects");
  auto& walls = board.AddComponent<BoardWalls>();
  walls.map = &map;
  walls.grounds = grounds.handle();
  walls.walls = board.CreateChild("Walls").handle();
  return map;
}

}  // namespace

void BuildGameScene(engine::Scene& scene) {
  // A caller may have prepared the battle (a test's level and mode); otherwise a fresh one.
  if (!scene.state()) scene.SetState(std::make_unique<Battle>());
  // Held until the function returns, so every builder below runs with this scene active.
  engine::SceneActivation active(scene);
  RegisterBoardTemplates(scene);
  RegisterSkillTemplates(scene);
  RegisterEquipTemplates(scene);
  RegisterScuffleTemplates(scene);
  engine::Camera& camera = BuildBoardCamera(scene);
  scene.SetMainCamera(&camera);
  // Must come before BuildMenus: the boss screen finds the board by the name "Map" and leaves out
  // its stage display and boss skills when there is none.
  MapScripts& map = BuildBoard(scene, camera);
  AddUnitsToScene(scene, map.gameObject());
  BuildSceneAudio(scene);
  BuildMenus(scene);
  BuildCityPanel(scene);
  AddCapturePops(scene);
  AddClassItems(scene, map);
  AddBattleTimeControls(scene);
  AddBattleHint(scene);
}
