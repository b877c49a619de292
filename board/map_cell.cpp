/*
 * Accepts exactly "0" or four characters in the form digit, colon, two digits, and keeps "0" apart
 * from the wall "0:00" by its plain flag.
 */
#include "board/map_cell.h"

std::optional<MapCell> ParseMapCell(std::string_view text) {
  if (text == "0") return MapCell{0, 0, true};
  auto digit = [](char c) { return c >= '0' && c <= '9'; };
  if (text.size() != 4 || text[1] != ':' || !digit(text[0]) || !digit(text[2]) || !digit(text[3])) return std::nullopt;
  // "2:01" becomes type 2, region 1.
  MapCell cell{text[0] - '0', (text[2] - '0') * 10 + (text[3] - '0'), false};
  if (cell.type > 6 || cell.region > 17) return std::nullopt;
  // A wall's region means nothing: "0:03" is the same wall as "0:00".
  if (cell.type == 0) cell.region = 0;
  return cell;
}
