#pragma once
// The route search between forts: breadth first over the four edge neighbours.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/singleton.h"

class NodeManager;

class AStar : public engine::Singleton<AStar> {
 public:
  // The cells of the latest search in the order they were queued, as indices of the
  // grid's padded cells; queue order decides everything.
  std::vector<int> openQueue;
  int xmax = 0;
  int ymax = 0;
  bool hasRoad = false;

  // The route from `start` to `goal`, goal first and start last (pathtype 2: start ...
  // goal ... start). gettype 1 avoids walls and main forts, anything else walls only.
  // Empty when start equals goal, either node is off the grid, or no route exists.
  std::vector<int> FindPath(int start, int goal, int pathtype, int gettype);
  // The same into a caller's buffer, for searches that must not allocate.
  bool FindPath(int start, int goal, int pathtype, int gettype, std::vector<int>& route);

  static int GetX(int node) { return node / 100; }
  static int GetY(int node) { return node % 100; }
  static int HeuristicEstimateCost(int a, int b);

 private:
  // Per padded cell, for each kind of route: kBlocked where that kind may not pass, else
  // the base of the search that last queued the cell plus its queue position there. Bases
  // only grow, so anything below the current base is left from an earlier search and
  // nothing is cleared between searches; one load tells whether a neighbour may be queued.
  struct Layer {
    std::vector<uint64_t> mark;
    uint64_t layout = 0;     // the grid's layout this copy follows
    size_t changesRead = 0;  // how far into the grid's change list
  };
  static constexpr uint64_t kBlocked = UINT64_MAX;

  bool OnGrid(int node) const;
  // Brings the layer's blocked cells in step with the grid's obstacles for `blocks`.
  static void Follow(const NodeManager& grid, uint8_t blocks, Layer& layer);
  // Queues cells ring by ring from the padded cell `from` and stops at the first queued cell that touches
  // `goal`; returns that cell, or -1 when none is reached.
  int Search(const NodeManager& grid, uint64_t* mark, int from, int goal);
  // Goal, then from `last` back to the start through the cells' queue positions.
  void Retrace(const NodeManager& grid, const uint64_t* mark, int last, int goal, std::vector<int>& route) const;

  Layer normal_, fallback_;
  uint64_t base_ = 1;
};
