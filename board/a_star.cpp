#include "board/a_star.h"

#include <algorithm>
#include <cstdlib>

#include "board/node_manager.h"

int AStar::HeuristicEstimateCost(int a, int b) {
  return std::abs(GetX(a) - GetX(b)) + std::abs(GetY(a) - GetY(b));
}

bool AStar::OnGrid(int node) const {
  return node >= 0 && GetX(node) < xmax && GetY(node) < ymax;
}

void AStar::Prepare() {
  const NodeManager& grid = NodeManager::GetInstance();
  xmax = grid.GetMaxX();
  ymax = grid.GetMaxY();
  const size_t cells = static_cast<size_t>(xmax) * static_cast<size_t>(ymax);
  // assign() keeps the buffers' capacity, so repeated searches do not allocate.
  parent.assign(cells, -1);
  nodeTotalCost.assign(cells, 0);
  estimateCost.assign(cells, 0);
  queued_.assign(cells, 0);
  closed_.assign(cells, 0);
  openQueue.clear();
  closeQueue.clear();
  openHead_ = 0;
  hasRoad = false;
}

std::vector<int> AStar::FindPath(int start, int goal, int pathtype, int gettype) {
  std::vector<int> route;
  FindPath(start, goal, pathtype, gettype, route);
  return route;
}

bool AStar::FindPath(int start, int goal, int pathtype, int gettype, std::vector<int>& route) {
  route.clear();
  if (start == goal) return false;
  Prepare();
  if (!OnGrid(start) || !OnGrid(goal)) return false;
  const NodeManager& grid = NodeManager::GetInstance();

  openQueue.push_back(start);
  queued_[Cell(start)] = 1;
  nodeTotalCost[Cell(start)] = 0;
  estimateCost[Cell(start)] = HeuristicEstimateCost(start, goal);
  while (openHead_ < openQueue.size()) {
    const int f = openQueue[openHead_];
    if (HeuristicEstimateCost(goal, f) == 1) {
      parent[Cell(goal)] = f;
      hasRoad = true;
      break;
    }
    const int steps = nodeTotalCost[Cell(f)] + 1;
    for (int n : grid.GetNeighbours(GetX(f), GetY(f), gettype)) {
      const int c = Cell(n);
      if (closed_[c]) continue;
      nodeTotalCost[c] = steps;
      estimateCost[c] = steps + HeuristicEstimateCost(n, goal);
      parent[c] = f;  // a later expanded cell of the same ring overwrites an earlier one
      if (!queued_[c]) {
        queued_[c] = 1;
        openQueue.push_back(n);
      }
    }
    closeQueue.push_back(f);
    closed_[Cell(f)] = 1;
    ++openHead_;
  }
  if (!hasRoad) return false;

  // Parents form a tree rooted at start; the bound only guards against a broken grid.
  for (int node = goal; node != -1 && route.size() <= parent.size(); node = parent[Cell(node)])
    route.push_back(node);
  if (route.empty() || route.front() != goal || route.back() != start) {
    route.clear();
    return false;
  }
  if (pathtype == 2) {
    const size_t oneWay = route.size();
    route.resize(oneWay * 2 - 1);
    // start ... goal, then back from the node after the goal to start.
    std::copy(route.begin() + 1, route.begin() + oneWay, route.begin() + oneWay);
    std::reverse(route.begin(), route.begin() + oneWay);
  }
  return true;
}
