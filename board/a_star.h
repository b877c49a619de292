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
  bool OnGrid(int node) const;
  void Prepare(const NodeManager& grid);
  // Queues cells ring by ring from `start` and stops at the first queued cell that touches
  // `goal`; returns that cell, or -1 when none is reached.
  int Search(const NodeManager& grid, int start, int goal, int gettype);
  // Goal, then from `last` back to the start through the cells' queue positions.
  void Retrace(const NodeManager& grid, int last, int goal, std::vector<int>& route) const;

  // Per padded cell: the search's base plus the cell's queue position when the current
  // search queued it. Bases only grow, so anything below the base is left from an earlier
  // search and nothing is cleared between searches.
  std::vector<uint64_t> mark_;
  uint64_t base_ = 1;
};
