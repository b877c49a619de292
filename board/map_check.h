#pragma once
// Checks a map's lines before anything of it is built.
#include <cstddef>
#include <string>
#include <vector>

struct MapFault {
  int line = 0;  // line number in the file, from 1
  std::string reason;
};

// Grids are addressed by node number column * 100 + row, so neither side may pass this.
constexpr int kMaxGridSide = 100;
// The header's growth figures (troops per second, less one) and limits stay within these,
// from 0, so that no fort's troop count can outgrow what it is held in.
constexpr int kMaxGrowthFigure = 1000;
constexpr int kMaxLimitFigure = 100000;

// How many of a map file's lines count: one final line break ends the last row and adds
// no empty one.
size_t MapLineCount(const std::vector<std::string>& lines);

// Every fault of the map, in file order; empty when the map can be built.
std::vector<MapFault> CheckMap(const std::vector<std::string>& lines);
