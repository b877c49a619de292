#pragma once
// The route search between forts: breadth first over the four edge neighbours.
#include <vector>

#include <cstddef>

#include "engine/singleton.h"

class AStar : public engine::Singleton<AStar> {
 public:
  // Queue order decides everything; `openHead` marks how much of `openQueue` was taken out.
  std::vector<int> openQueue;
  std::vector<int> closeQueue;
  int xmax = 0;
  int ymax = 0;
  std::vector<int> parent;  // predecessor node per cell, -1 for none
  std::vector<int> nodeTotalCost;
  std::vector<int> estimateCost;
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
  void Prepare();
  int Cell(int node) const { return GetX(node) * ymax + GetY(node); }
  bool OnGrid(int node) const;
  size_t openHead_ = 0;
  std::vector<char> queued_;  // per cell: ever appended to the open queue
  std::vector<char> closed_;  // per cell: in the closed queue
};
