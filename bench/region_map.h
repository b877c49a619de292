#pragma once
// A board of 17 regions for the battle benches: blocks of 8 x 7 cells, a main fort in the
// middle of each block with its 15 ground tiles around it; regions 1 to 4 start with the
// four camps, the rest are neutral.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace region_map {
constexpr int kBlocksX = 5, kBlocksY = 4, kBlockW = 8, kBlockH = 7;

// Writes the board as maps/map1.csv of a data folder `folder` below the temporary folder,
// with the given title and growth line, and returns the data folder. A board larger than
// the blocks spreads them evenly over it.
inline std::string Write(const std::string& folder, const std::string& title, const std::string& riseLine,
                         int w = kBlocksX * kBlockW, int h = kBlocksY * kBlockH) {
  const int stepX = w / kBlocksX, stepY = h / kBlocksY;
  std::vector<std::vector<std::string>> cells(h, std::vector<std::string>(w, "0"));
  static const int tileOffsets[15][2] = {{-2, -2}, {0, -2}, {2, -2}, {-2, 0}, {2, 0},  {-2, 2}, {0, 2}, {2, 2},
                                         {-3, -1}, {3, -1}, {-3, 1}, {3, 1},  {-1, -3}, {1, -3}, {-1, 3}};
  for (int region = 1; region <= 17; ++region) {
    const int cx = (region - 1) % kBlocksX * stepX + 4, cy = (region - 1) / kBlocksX * stepY + 3;
    char code[8];
    std::snprintf(code, sizeof code, "%d:%02d", region <= 4 ? region + 1 : 6, region);
    cells[cy][cx] = code;
    std::snprintf(code, sizeof code, "1:%02d", region);
    for (const auto& o : tileOffsets) cells[cy + o[1]][cx + o[0]] = code;
  }
  const std::string dir = (std::filesystem::temp_directory_path() / folder).string();
  std::filesystem::create_directories(dir + "/maps");
  std::ofstream out(dir + "/maps/map1.csv", std::ios::trunc);
  out << title << '\n' << riseLine << "\nlimit,60,30,60";
  for (int y = 0; y < h; ++y) {
    out << "\nr" << y;
    for (int x = 0; x < w; ++x) out << ',' << cells[y][x];
  }
  return dir;
}
}  // namespace region_map
