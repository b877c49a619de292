#pragma once
// A full-load board for drawing measurements: a grid of forts and tiles with labels,
// back plates and soldiers spread over it, looked at by a tilted board camera.
#include <string>

#include "engine/camera.h"
#include "engine/game_object.h"
#include "engine/random.h"
#include "engine/scene.h"
#include "engine/visual.h"

namespace render_bench {

inline const engine::Color kCampColors[5] = {
    {0.62f, 0.62f, 0.6f, 1}, {0.2f, 0.45f, 0.9f, 1}, {0.86f, 0.25f, 0.2f, 1}, {0.55f, 0.3f, 0.75f, 1}, {0.95f, 0.6f, 0.15f, 1}};

inline engine::Visual& AddShape(engine::GameObject& parent, const char* name, engine::Visual::Kind kind, engine::Vec3 size,
                                engine::Color color, int mark = 0) {
  auto& child = parent.CreateChild(name);
  auto& v = child.AddComponent<engine::Visual>();
  v.kind = kind;
  v.size = size;
  v.color = color;
  v.mark = mark;
  return v;
}

inline void AddLabel(engine::GameObject& parent, const char* name, engine::Vec3 at, std::string text, float size) {
  auto& child = parent.CreateChild(name);
  child.SetLocalPosition(at);
  auto& label = child.AddComponent<engine::Label>();
  label.text = std::move(text);
  label.size = size;
}

// `forts` cells on a grid `columns` wide (every fourth a main fort), `soldiers` on the way:
// of every camp, or with `playerSkin` 0 to 6 all the player's, wearing that skin.
inline engine::Camera& BuildLoadScene(engine::Scene& scene, int forts, int soldiers, int columns = 15, int playerSkin = -1) {
  static const char* const kNames[] = {"语文", "数学", "化学", "历史", "地理", "音乐", "美术", "体育"};
  engine::Random random(7);
  int rows = (forts + columns - 1) / columns;
  auto& board = scene.CreateObject("Grounds");
  for (int i = 0; i < forts; ++i) {
    int col = i % columns, row = i / columns;
    int camp = random.Range(0, 5);
    bool main = i % 4 == 0;
    auto& fort = board.CreateChild(main ? "Fort" : "Ground");
    fort.SetLocalPosition({float(col), 0, -float(row)});
    AddShape(fort, "Back", engine::Visual::Kind::Plate, {1, 0.02f, 1}, {0.85f, 0.92f, 0.8f, 1});
    if (main) {
      auto& cube = AddShape(fort, "Cube", engine::Visual::Kind::Box, {0.7f, 0.7f, 0.7f}, kCampColors[camp], camp);
      cube.gameObject().SetLocalPosition({0, 0.35f, 0});
      cube.order = 1;
      AddLabel(fort, "NumText", {0, 0.9f, 0.15f}, std::to_string(10 + i % 90), 0.4f);
      AddLabel(fort, "NameText", {0, 0.05f, -0.35f}, kNames[i % 8], 0.3f);
    } else {
      auto& model = AddShape(fort, "Model", engine::Visual::Kind::Disc, {0.8f, 0.1f, 0.8f}, kCampColors[camp]);
      model.order = 1;
      AddLabel(fort, "NumText", {0, 0.3f, 0.15f}, std::to_string(i % 30), 0.3f);
    }
  }
  for (int i = 0; i < soldiers; ++i) {
    int camp = playerSkin >= 0 ? 1 : random.Range(1, 5);
    auto& soldier = scene.CreateObject("Soldier");
    soldier.set_tag(camp == 1 ? "Our" : "Enemy" + std::to_string(camp - 1));
    soldier.SetLocalPosition({random.Range(0.0f, float(columns - 1)), 0.2f, -random.Range(0.0f, float(rows - 1))});
    if (playerSkin > 0) {
      // As the game's skinned soldiers: the skin's picture alone.
      AddShape(soldier, "rot", engine::Visual::Kind::Disc, {0.26f, 0.26f, 0.26f}, {1, 1, 1, 1}).picture =
          "Texture/Skin/skin" + std::to_string(playerSkin);
      continue;
    }
    // As the game's soldiers: a body and, over it, the camp's coat with its mark.
    AddShape(soldier, "rot", engine::Visual::Kind::Disc, {0.26f, 0.26f, 0.26f}, {1, 1, 1, 1});
    AddShape(soldier, "skin", engine::Visual::Kind::Disc, {0.22f, 0.22f, 0.22f}, kCampColors[camp], camp).order = 1;
  }
  auto& eye = scene.CreateObject("Main Camera");
  float size = float(columns) + 2;
  eye.SetLocalPosition({columns * 0.5f - 0.5f, 30, -rows * 0.5f - 30 * 0.7f});
  eye.SetLocalEulerAngles({55, 0, 0});
  auto& camera = eye.AddComponent<engine::Camera>();
  camera.orthographicSize = size;
  return camera;
}

}  // namespace render_bench
