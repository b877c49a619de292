/*
 * Keeps the board's cells in parallel arrays and mirrors the two obstacle layers into a padded
 * byte grid for the route search. `SetMap` must run first, since cells outside its size are
 * ignored by the setters. Obstacle changes go through `SetPadded`, which logs them for a reader
 * holding a copy. Once regions are recorded, `UpdateCity` and `DistributionCity` link ground tiles
 * and main forts through their `NumChange` components.
 */
#include "board/node_manager.h"

#include "board/num_change.h"

void NodeManager::SetMap(int x, int y) {
  // An `x` of 11 gives 10 columns; 1 or less gives an empty grid instead of a negative size.
  max_x_ = x > 1 ? x - 1 : 0;
  max_y_ = y > 1 ? y - 1 : 0;
  const size_t cells = static_cast<size_t>(max_x_) * static_cast<size_t>(max_y_);
  nodes.assign(cells, 0);
  obstacle.assign(cells, false);
  obstacle2.assign(cells, false);
  regionnum.assign(cells, 0);
  regiontran.assign(cells, {});
  padded_stride_ = max_y_ + 2;
  // The whole padded grid starts blocked and the loop opens the real cells, which leaves the
  // border blocked. A 3 by 4 grid takes 5 * 6 bytes, with cell (0, 0) at index 7.
  padded_.assign(static_cast<size_t>(max_x_ + 2) * static_cast<size_t>(padded_stride_), kBlocksNormal | kBlocksFallback);
  for (int cx = 0; cx < max_x_; ++cx)
    for (int cy = 0; cy < max_y_; ++cy) {
      // Column 3, row 7 becomes 307. Decoding with / 100 and % 100 holds only while rows stay
      // below 100.
      nodes[Index(cx, cy)] = cx * 100 + cy;
      padded_[PaddedIndex(cx, cy)] = 0;
    }
  ++padded_layout_;
  padded_changes_.clear();
}

void NodeManager::SetPadded(int x, int y, uint8_t value) {
  const int index = PaddedIndex(x, y);
  // Writing the same value again adds nothing to the change list.
  if (padded_[index] == value) return;
  padded_[index] = value;
  // A long list costs its reader more than a fresh copy of the grid.
  if (padded_changes_.size() >= padded_.size()) {
    // The byte is already written, so the new layout number alone makes the reader pick it up with
    // its fresh copy.
    ++padded_layout_;
    padded_changes_.clear();
    return;
  }
  padded_changes_.push_back(index);
}

void NodeManager::Clear() { SetMap(0, 0); }

void NodeManager::SetObstacle(int x, int y) {
  if (!OnGrid(x, y)) return;
  obstacle[Index(x, y)] = true;
  // The OR keeps the other layer's bit, so a cell can block both kinds of route.
  SetPadded(x, y, padded_[PaddedIndex(x, y)] | kBlocksNormal);
}

void NodeManager::SetObstacle2(int x, int y) {
  if (!OnGrid(x, y)) return;
  obstacle2[Index(x, y)] = true;
  SetPadded(x, y, padded_[PaddedIndex(x, y)] | kBlocksFallback);
}

void NodeManager::ClearObstacles(int x, int y) {
  if (!OnGrid(x, y)) return;
  obstacle[Index(x, y)] = false;
  obstacle2[Index(x, y)] = false;
  SetPadded(x, y, 0);
}

void NodeManager::SetRegion(int x, int y, int num, engine::GameObject* transform) {
  if (!OnGrid(x, y)) return;
  regionnum[Index(x, y)] = num;
  regiontran[Index(x, y)] = transform ? transform->handle() : engine::Handle<engine::GameObject>();
}

engine::GameObject* NodeManager::GetCube(int x, int y) const {
  return OnGrid(x, y) ? regiontran[Index(x, y)].get() : nullptr;
}

int NodeManager::GetRegionNum(int x, int y) const { return OnGrid(x, y) ? regionnum[Index(x, y)] : 0; }

NodeList NodeManager::GetNeighbours(int x, int y, int settype) const {
  const std::vector<bool>& blocked = settype == 1 ? obstacle : obstacle2;
  NodeList result;
  const int dx[] = {-1, 1, 0, 0};
  const int dy[] = {0, 0, -1, 1};
  for (int i = 0; i < 4; ++i) {
    const int nx = x + dx[i], ny = y + dy[i];
    if (OnGrid(nx, ny) && !blocked[Index(nx, ny)]) result.node[result.count++] = nx * 100 + ny;
  }
  return result;
}

namespace {
bool NameHas(const engine::GameObject& object, const char* word) {
  return object.name().find(word) != std::string::npos;
}
}  // namespace

void NodeManager::UpdateCity() {
  for (const auto& cell : regiontran) {
    engine::GameObject* object = cell.get();
    if (!object || !NameHas(*object, "Ground")) continue;
    if (auto* fort = object->GetComponent<NumChange>()) fort->ReshFather();
  }
}

void NodeManager::DistributionCity(const RegionLists& namelist) {
  for (size_t i = 0; i < regiontran.size(); ++i) {
    engine::GameObject* object = regiontran[i].get();
    const int region = regionnum[i];
    // Regions count from 1 and the lists from 0, so region 1 takes `namelist[0]`; numbers outside
    // the range are skipped.
    if (!object || !NameHas(*object, "Fort") || region < 1 || region > kRegionCount) continue;
    if (auto* fort = object->GetComponent<NumChange>()) fort->SetCityList(namelist[region - 1]);
  }
}

int NodeManager::GetCostNum(const std::vector<int>& path, const std::string& costtag) const {
  int cost = 0;
  // Starts at 1 because the first node is where the route sets out.
  for (size_t i = 1; i < path.size(); ++i) {
    const int node = path[i];
    if (node < 0) continue;
    engine::GameObject* object = GetCube(node / 100, node % 100);
    if (!object || !NameHas(*object, "Ground")) continue;
    if (auto* tile = object->GetComponent<NumChange>()) cost += tile->GetCostNum(costtag);
  }
  return cost;
}
