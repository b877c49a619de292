#include "tools/mapgen/routes.h"

#include <cstdlib>
#include <deque>
#include <utility>
#include <vector>

namespace {

bool Blocks(const Cell& cell) { return cell.kind == CellKind::Wall || cell.kind == CellKind::Fort; }

}  // namespace

bool HasNormalRoute(const MapGrid& grid, int fromX, int fromY, int toX, int toY) {
  if (fromX == toX && fromY == toY) return false;
  std::vector<bool> seen(grid.cells.size(), false);
  std::deque<std::pair<int, int>> open{{fromX, fromY}};
  seen[fromY * grid.width + fromX] = true;
  constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  while (!open.empty()) {
    const auto [x, y] = open.front();
    open.pop_front();
    if (std::abs(x - toX) + std::abs(y - toY) == 1) return true;
    for (const auto& step : kSteps) {
      const int nx = x + step[0], ny = y + step[1];
      if (!grid.Inside(nx, ny) || seen[ny * grid.width + nx] || Blocks(grid.At(nx, ny))) continue;
      seen[ny * grid.width + nx] = true;
      open.emplace_back(nx, ny);
    }
  }
  return false;
}

bool AllFortsJoined(const MapGrid& grid) {
  std::vector<std::pair<int, int>> forts;
  for (int y = 0; y < grid.height; ++y)
    for (int x = 0; x < grid.width; ++x)
      if (grid.At(x, y).kind == CellKind::Fort) forts.emplace_back(x, y);
  // A fort can stand between two areas it touches both of, so joining one fort to every
  // other does not join the others among themselves: every pair is checked.
  for (size_t i = 0; i < forts.size(); ++i)
    for (size_t j = i + 1; j < forts.size(); ++j)
      if (!HasNormalRoute(grid, forts[i].first, forts[i].second, forts[j].first, forts[j].second)) return false;
  return true;
}
