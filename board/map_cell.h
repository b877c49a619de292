#pragma once
// One cell of a map's grid row: "0", or a type and a two-digit region ("2:01").
#include <optional>
#include <string_view>

struct MapCell {
  int type = 0;    // 0 wall (or nothing), 1 ground tile, 2..6 main forts of Our, Enemy1..3, Fort
  int region = 0;  // 1..17, 0 for none
  bool plain = false;  // the single text "0": builds and blocks nothing
};

// Nothing when the text is not a cell.
std::optional<MapCell> ParseMapCell(std::string_view text);
