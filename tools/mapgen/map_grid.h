#pragma once
// A campaign map as the generator builds it: cells, the two header rows, and the
// text the game reads.
#include <string>
#include <vector>

enum class CellKind { Empty, Wall, Tile, Fort };

// Map-file fort types: 2 the player, 3..5 the three enemies, 6 neutral.
enum FortType { kOurFort = 2, kEnemy1Fort = 3, kEnemy2Fort = 4, kEnemy3Fort = 5, kNeutralFort = 6 };

struct Cell {
  CellKind kind = CellKind::Empty;
  int fortType = 0;  // for forts
  int region = 0;    // 1..17 for forts and tiles
};

// Per camp figure of a header row: the player, neutral forts, every enemy.
struct CampFigures {
  double player = 0;
  double neutral = 0;
  double enemy = 0;
};

struct MapGrid {
  int width = 0;
  int height = 0;
  std::vector<Cell> cells;  // row-major, row 0 = top row of the file
  CampFigures growth;
  CampFigures limit;

  MapGrid(int width, int height) : width(width), height(height), cells(width * height) {}
  bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
  Cell& At(int x, int y) { return cells[y * width + x]; }
  const Cell& At(int x, int y) const { return cells[y * width + x]; }
};

// The map file: header line, growth row, limit row, one line per grid row, no final line break
// (a final break would read as one more, empty, grid row).
std::string ToMapText(const MapGrid& grid);

// A number as the shortest decimal text: 2, 0.5, 1.25.
std::string DecimalText(double value);
