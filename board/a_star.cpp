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

void AStar::Follow(const NodeManager& grid, uint8_t blocks, Layer& layer) {
  const uint8_t* cells = grid.PaddedCells();
  const std::vector<int>& changes = grid.PaddedChanges();
  if (layer.layout != grid.PaddedLayout()) {
    // Open cells start below every base: not yet queued by any search.
    layer.mark.resize(grid.PaddedCellCount());
    for (size_t i = 0; i < layer.mark.size(); ++i) layer.mark[i] = (cells[i] & blocks) != 0 ? kBlocked : 0;
    layer.layout = grid.PaddedLayout();
    layer.changesRead = changes.size();
    return;
  }
  for (; layer.changesRead < changes.size(); ++layer.changesRead) {
    const int cell = changes[layer.changesRead];
    uint64_t& mark = layer.mark[static_cast<size_t>(cell)];
    if ((cells[cell] & blocks) != 0) {
      mark = kBlocked;
    } else if (mark == kBlocked) {
      mark = 0;
    }
  }
}

std::vector<int> AStar::FindPath(int start, int goal, int pathtype, int gettype) {
  std::vector<int> route;
  FindPath(start, goal, pathtype, gettype, route);
  return route;
}

bool AStar::FindPath(int start, int goal, int pathtype, int gettype, std::vector<int>& route) {
  route.clear();
  hasRoad = false;
  if (start == goal) return false;
  const NodeManager& grid = NodeManager::GetInstance();
  xmax = grid.GetMaxX();
  ymax = grid.GetMaxY();
  if (!OnGrid(start) || !OnGrid(goal)) return false;
  // Only ever grown: a longer buffer serves a smaller board as well.
  if (openQueue.size() < grid.PaddedCellCount()) openQueue.resize(grid.PaddedCellCount());
  Layer& layer = gettype == 1 ? normal_ : fallback_;
  Follow(grid, NodeManager::BlockBit(gettype), layer);
  uint64_t* mark = layer.mark.data();
  // The start is searched from as it is, blocked or not, and blocked again afterwards.
  const int from = grid.PaddedIndex(GetX(start), GetY(start));
  const bool startBlocked = mark[from] == kBlocked;
  const int last = Search(grid, mark, from, goal);
  if (last >= 0) Retrace(grid, mark, last, goal, route);
  if (startBlocked) mark[from] = kBlocked;
  if (last < 0) return false;
  hasRoad = true;
  if (pathtype == 2) {
    const size_t oneWay = route.size();
    route.resize(oneWay * 2 - 1);
    // start ... goal, then back from the node after the goal to start.
    std::copy(route.begin() + 1, route.begin() + oneWay, route.begin() + oneWay);
    std::reverse(route.begin(), route.begin() + oneWay);
  }
  return true;
}

int AStar::Search(const NodeManager& grid, uint64_t* mark, int from, int goal) {
  const auto offsets = grid.PaddedNeighbourOffsets();
  const int stride = offsets[1];
  const int to = grid.PaddedIndex(GetX(goal), GetY(goal));
  const auto touchesGoal = [to, stride](int cell) {
    const int d = cell - to;
    return d == 1 || d == -1 || d == stride || d == -stride;
  };
  int* queue = openQueue.data();
  const uint64_t base = base_;
  int tail = 0;
  int found = -1;
  // The goal is never entered: a cell next to it ends the search (no cell next to the goal
  // queues it, the search stops first).
  mark[from] = base;
  queue[tail++] = from;
  if (touchesGoal(from)) found = from;
  // Queues a free cell the search has not queued yet; true when it touches the goal.
  // Queue order is the order cells are taken out, so the first touching cell queued is
  // the first the ring by ring search would take out.
  const auto visit = [&](int next) {
    if (mark[next] >= base) return false;
    mark[next] = base + static_cast<uint64_t>(tail);
    queue[tail++] = next;
    if (!touchesGoal(next)) return false;
    found = next;
    return true;
  };
  const int left = offsets[0], right = offsets[1], up = offsets[2], down = offsets[3];
  for (int head = 0; found < 0 && head < tail; ++head) {
    const int cell = queue[head];
    // The neighbours in their fixed order, written out so that they stay in registers.
    if (visit(cell + left) || visit(cell + right) || visit(cell + up) || visit(cell + down)) break;
  }
  base_ = base + static_cast<uint64_t>(tail);
  return found;
}

void AStar::Retrace(const NodeManager& grid, const uint64_t* mark, int last, int goal, std::vector<int>& route) const {
  const uint64_t first = mark[openQueue[0]];  // the start's: this search's base
  const auto offsets = grid.PaddedNeighbourOffsets();
  // A step to a neighbour changes the node number by these, in the offsets' order.
  constexpr int kNodeSteps[4] = {-100, 100, -1, 1};
  route.push_back(goal);
  // A cell's predecessor is the last cell of the ring before it, in queue order, that
  // touched it. On a four-neighbour grid a cell's queued neighbours with a smaller queue
  // position are exactly that ring's cells next to it, so the predecessor is the one
  // queued latest among them.
  int node = grid.PaddedNode(last);
  for (int cell = last;;) {
    route.push_back(node);
    const uint64_t before = mark[cell] - first;  // queued before this cell: below it
    if (before == 0) break;
    // Each neighbour's rank: one more than its queue position if queued before this cell,
    // else 0 (blocked cells, cells of other searches and later cells all wrap above).
    uint64_t rank[4];
    for (int k = 0; k < 4; ++k) {
      const uint64_t at = mark[cell + offsets[static_cast<size_t>(k)]] - first;
      rank[k] = at < before ? at + 1 : 0;
    }
    const int a = rank[1] > rank[0] ? 1 : 0, b = rank[3] > rank[2] ? 3 : 2;
    const int step = rank[b] > rank[a] ? b : a;
    cell += offsets[static_cast<size_t>(step)];
    node += kNodeSteps[step];
  }
}
