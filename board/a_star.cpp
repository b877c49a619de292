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

void AStar::Prepare(const NodeManager& grid) {
  const size_t cells = grid.PaddedCellCount();
  // Only ever grown: a longer buffer serves a smaller board as well.
  if (mark_.size() < cells) mark_.resize(cells, 0);
  if (openQueue.size() < cells) openQueue.resize(cells);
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
  Prepare(grid);
  const int last = Search(grid, start, goal, gettype);
  if (last < 0) return false;
  hasRoad = true;
  Retrace(grid, last, goal, route);
  if (pathtype == 2) {
    const size_t oneWay = route.size();
    route.resize(oneWay * 2 - 1);
    // start ... goal, then back from the node after the goal to start.
    std::copy(route.begin() + 1, route.begin() + oneWay, route.begin() + oneWay);
    std::reverse(route.begin(), route.begin() + oneWay);
  }
  return true;
}

int AStar::Search(const NodeManager& grid, int start, int goal, int gettype) {
  const uint8_t* cells = grid.PaddedCells();
  const uint8_t blocks = NodeManager::BlockBit(gettype);
  const auto offsets = grid.PaddedNeighbourOffsets();
  const int stride = offsets[1];
  const int to = grid.PaddedIndex(GetX(goal), GetY(goal));
  const auto touchesGoal = [to, stride](int cell) {
    const int d = cell - to;
    return d == 1 || d == -1 || d == stride || d == -stride;
  };
  uint64_t* mark = mark_.data();
  int* queue = openQueue.data();
  const uint64_t base = base_;
  int tail = 0;
  int found = -1;
  // The start is queued as it is, blocked or not; the goal is never entered: a cell next
  // to it ends the search (no cell next to the goal queues it, the search stops first).
  const int from = grid.PaddedIndex(GetX(start), GetY(start));
  mark[from] = base;
  queue[tail++] = from;
  if (touchesGoal(from)) found = from;
  // Queues a free cell the search has not queued yet; true when it touches the goal.
  // Queue order is the order cells are taken out, so the first touching cell queued is
  // the first the ring by ring search would take out.
  const auto visit = [&](int next) {
    if (((cells[next] & blocks) != 0) | (mark[next] >= base)) return false;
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

void AStar::Retrace(const NodeManager& grid, int last, int goal, std::vector<int>& route) const {
  const uint64_t* mark = mark_.data();
  const uint64_t first = mark[openQueue[0]];  // the start's: this search's base
  const auto offsets = grid.PaddedNeighbourOffsets();
  route.push_back(goal);
  // A cell's predecessor is the last cell of the ring before it, in queue order, that
  // touched it. On a four-neighbour grid a cell's queued neighbours with a smaller queue
  // position are exactly that ring's cells next to it, so the predecessor is the one
  // queued latest among them.
  for (int cell = last;;) {
    route.push_back(grid.PaddedNode(cell));
    const uint64_t at = mark[cell];
    if (at == first) break;
    uint64_t best = 0;
    int before = -1;
    for (const int offset : offsets) {
      const uint64_t m = mark[cell + offset];
      if (m >= first && m < at && m > best) {
        best = m;
        before = cell + offset;
      }
    }
    cell = before;
  }
}
