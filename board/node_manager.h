#pragma once
// The board's grid: node numbers, the two obstacle layers, regions and the fort on each cell.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "board/city_list.h"
#include "engine/game_object.h"
#include "engine/singleton.h"

// The neighbours of a cell, at most four, without allocating.
struct NodeList {
  std::array<int, 4> node{};
  int count = 0;
  const int* begin() const { return node.data(); }
  const int* end() const { return node.data() + count; }
  size_t size() const { return static_cast<size_t>(count); }
};

constexpr int kRegionCount = 17;
using RegionLists = std::array<CityList, kRegionCount>;

class NodeManager : public engine::Singleton<NodeManager> {
 public:
  // Grids of X * Y cells, stored column by column: cell (x, y) is at x * Y + y.
  // The obstacle layers are written through SetObstacle and SetObstacle2 only, which keep
  // the route search's padded grid in step.
  std::vector<int> nodes;
  std::vector<bool> obstacle;   // blocks normal routes: walls and main forts
  std::vector<bool> obstacle2;  // blocks fallback routes: walls only
  std::vector<int> regionnum;
  std::vector<engine::Handle<engine::GameObject>> regiontran;

  // Sizes the grids to (x - 1) * (y - 1) cells: the builder passes the field count of
  // the first grid line (label included) and the line count minus 2.
  void SetMap(int x, int y);
  // Forgets the previous board: no cells at all.
  void Clear();
  // Cells off the grid are ignored.
  void SetObstacle(int x, int y);
  void SetObstacle2(int x, int y);
  // Opens the cell to both kinds of route again.
  void ClearObstacles(int x, int y);
  void SetRegion(int x, int y, int num, engine::GameObject* transform);
  // The fort recorded for the cell, nullptr when none or off the grid.
  engine::GameObject* GetCube(int x, int y) const;
  int GetRegionNum(int x, int y) const;  // 0 off the grid
  int GetMaxX() const { return max_x_; }
  int GetMaxY() const { return max_y_; }
  bool OnGrid(int x, int y) const { return x >= 0 && y >= 0 && x < max_x_ && y < max_y_; }
  // Free neighbours in the order (x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1);
  // settype 1 consults `obstacle`, anything else `obstacle2`.
  NodeList GetNeighbours(int x, int y, int settype) const;
  // Every ground tile finds its region's main fort.
  void UpdateCity();
  // Every main fort receives the list of its region's ground tiles.
  void DistributionCity(const RegionLists& namelist);
  // What camp `costtag` must fight through along a route: the troops of the foreign
  // ground tiles on its nodes after the first.
  int GetCostNum(const std::vector<int>& path, const std::string& costtag) const;

  // The obstacle layers as one byte per cell for the route search, with a blocked border
  // around the grid so that a neighbour needs no bounds check: cell (x, y) is at
  // PaddedIndex(x, y), its neighbours at the offsets of PaddedNeighbourOffsets, in the
  // order of GetNeighbours. A cell blocks a route of `settype` when it has BlockBit(settype).
  const uint8_t* PaddedCells() const { return padded_.data(); }
  size_t PaddedCellCount() const { return padded_.size(); }
  int PaddedIndex(int x, int y) const { return (x + 1) * padded_stride_ + y + 1; }
  std::array<int, 4> PaddedNeighbourOffsets() const { return {-padded_stride_, padded_stride_, -1, 1}; }
  // The node number of a padded cell inside the grid.
  int PaddedNode(int index) const { return (index / padded_stride_ - 1) * 100 + index % padded_stride_ - 1; }
  static uint8_t BlockBit(int settype) { return settype == 1 ? kBlocksNormal : kBlocksFallback; }
  // What changed in the padded grid, for a reader that keeps a copy of its own: the layout
  // number changes when the grid is laid out anew (or the list grew as long as the grid),
  // and until then every changed cell is listed in order of change.
  uint64_t PaddedLayout() const { return padded_layout_; }
  const std::vector<int>& PaddedChanges() const { return padded_changes_; }

 private:
  static constexpr uint8_t kBlocksNormal = 1, kBlocksFallback = 2;
  int Index(int x, int y) const { return x * max_y_ + y; }
  int max_x_ = 0;
  int max_y_ = 0;
  int padded_stride_ = 2;
  std::vector<uint8_t> padded_;
  uint64_t padded_layout_ = 1;
  std::vector<int> padded_changes_;
  void SetPadded(int x, int y, uint8_t value);
};
