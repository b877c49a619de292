/*
 * Keeps brick walls in step with the board by listening to its build events and watching its
 * pieces. A build's start clears the old walls, a successful end places new ones, and Update
 * clears them when the board empties without a new build.
 */
#include "scene/board_walls.h"

#include "board/board_events.h"
#include "board/map_scripts.h"
#include "board/node_manager.h"
#include "engine/scene.h"

void BoardWalls::Awake() {
  begins_ = scene().events().Subscribe<BoardBuildBegins>([this](BoardBuildBegins& e) {
    if (e.board == &gameObject()) ClearWalls();
  });
  built_ = scene().events().Subscribe<BoardBuilt>([this](BoardBuilt& e) {
    if (e.board == &gameObject() && e.refusal.empty()) PlaceWalls();
  });
}

void BoardWalls::Update(float) {
  const engine::GameObject* board = grounds.get();
  if (!standing_) return;
  // Looked at in place every frame (the first piece that stays answers at once).
  if (board)
    for (size_t i = 0, n = board->childCount(); i < n; ++i)
      if (!board->GetChild(i)->destroying()) return;
  ClearWalls();
}

void BoardWalls::PlaceWalls() {
  // Clearing first keeps a repeated build from stacking two walls on a cell.
  ClearWalls();
  engine::GameObject* holder = walls.get();
  if (!map || !holder) return;
  // Wall positions are local to the holder, so it must stand where the board stands.
  if (const engine::GameObject* board = grounds.get()) holder->SetLocalPosition(board->localPosition());
  const NodeManager& grid = NodeManager::GetInstance();
  // The obstacle grid is flat, with y running fastest: with 10 cells along y, cell (2, 3) is entry
  // 23.
  for (int x = 0; x < grid.GetMaxX(); ++x)
    for (int y = 0; y < grid.GetMaxY(); ++y) {
      // Only walls block fallback routes.
      if (!grid.obstacle2[static_cast<size_t>(x * grid.GetMaxY() + y)]) continue;
      if (engine::GameObject* wall = scene().Instantiate(kWallPrefab, holder)) wall->SetLocalPosition(map->CellPosition(x, y));
    }
  standing_ = true;
}

void BoardWalls::ClearWalls() {
  standing_ = false;
  engine::GameObject* holder = walls.get();
  if (!holder) return;
  for (engine::GameObject* wall : holder->children()) scene().Destroy(*wall);
}
