#pragma once
// Checks a map's lines before anything of it is built.
#include <string>
#include <vector>

struct MapFault {
  int line = 0;  // line number in the file, from 1
  std::string reason;
};

// Grids are addressed by node number column * 100 + row, so neither side may pass this.
constexpr int kMaxGridSide = 100;

// Every fault of the map, in file order; empty when the map can be built.
std::vector<MapFault> CheckMap(const std::vector<std::string>& lines);
