#pragma once
// The usable area of the first display, asked before any window opens.

namespace render {

struct DisplayArea {
  int width = 0, height = 0;  // zero when no display answers
};

DisplayArea UsableDisplayArea();

}  // namespace render
