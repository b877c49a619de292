#pragma once
// The board's walls as the player sees them: the map builder only blocks their cells for
// routes, so once a board is built a brick wall is placed on every wall cell, under a
// holder of its own beside the forts and tiles. The walls stand as long as their board
// does: a new build or a cleared board takes them away.
#include "engine/component.h"
#include "engine/event_hub.h"
#include "engine/game_object.h"

class MapScripts;

inline constexpr const char* kWallPrefab = "Prefabs/Wall";

class BoardWalls : public engine::Component {
 public:
  // Set by the scene.
  MapScripts* map = nullptr;
  engine::Handle<engine::GameObject> grounds;  // the forts and tiles of the board
  engine::Handle<engine::GameObject> walls;    // the holder the walls are made under

  void Awake() override;
  // Takes the walls away once their board's forts and tiles are gone.
  void Update(float dt) override;

 private:
  void PlaceWalls();
  void ClearWalls();
  bool standing_ = false;
  engine::Subscription begins_, built_;
};
