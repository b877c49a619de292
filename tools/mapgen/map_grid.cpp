/*
 * Turns a finished grid into map-file text in memory and leaves writing it to the caller. The
 * column numbers and two figure rows come first, then the board row by row.
 */
#include "tools/mapgen/map_grid.h"

#include <cmath>
#include <cstdio>

namespace {

std::string CellText(const Cell& cell) {
  char region[8];
  // Pads to two digits, so a player fort in region 1 reads 2:01.
  std::snprintf(region, sizeof region, "%02d", cell.region);
  switch (cell.kind) {
    case CellKind::Empty: return "0";
    case CellKind::Wall: return "0:00";
    case CellKind::Tile: return std::string("1:") + region;
    case CellKind::Fort: return std::to_string(cell.fortType) + ":" + region;
  }
  return "0";
}

std::string FiguresRow(const char* label, const CampFigures& figures) {
  return std::string(label) + "," + DecimalText(figures.player) + "," + DecimalText(figures.neutral) + "," +
         DecimalText(figures.enemy);
}

}  // namespace

std::string DecimalText(double value) {
  // Figures are kept to hundredths; printing them so avoids binary noise like 0.30000000000000004.
  char text[32];
  std::snprintf(text, sizeof text, "%.2f", std::round(value * 100) / 100);
  std::string result = text;
  while (result.back() == '0') result.pop_back();
  // The point stops the zero trimming: 100.00 shrinks to "100." and then to 100, keeping its own
  // zeros.
  if (result.back() == '.') result.pop_back();
  // A value such as -0.001 rounds to negative zero, which prints as -0.00 and trims to -0.
  return result == "-0" ? "0" : result;
}

std::string ToMapText(const MapGrid& grid) {
  std::string text = "地图";
  for (int x = 1; x <= grid.width; ++x) text += "," + std::to_string(x);
  text += "\n" + FiguresRow("成长", grid.growth) + "\n" + FiguresRow("上限", grid.limit);
  for (int y = 0; y < grid.height; ++y) {
    text += "\n" + std::to_string(y + 1);
    for (int x = 0; x < grid.width; ++x) text += "," + CellText(grid.At(x, y));
  }
  return text;
}
