#pragma once
// Where and how large a world label is drawn: never smaller than the smallest readable
// size, scaled by the player's text size, and, for words (not numbers), folded onto two
// lines when one would be wider than a board cell: names of four or five characters stay
// on their cell.
#include <string>
#include <string_view>
#include <vector>

#include "render/projection.h"

namespace render {

constexpr int kSmallestTextPixels = 12;
constexpr float kLabelWrapWidth = 0.95f;  // world units: a cell, less a sliver between neighbours

struct LabelBox {
  float left = 0, top = 0, right = 0, bottom = 0;
  bool Overlaps(const LabelBox& o) const { return left < o.right && o.left < right && top < o.bottom && o.top < bottom; }
};

struct LaidOutLabel {
  std::vector<std::string> lines;  // top to bottom, each centred on the label's x
  int pixelSize = 0;               // letter height of every line
  LabelBox box;                    // what its letters cover, halo aside
};

// How wide a line of text shows at a letter height: Chinese characters are square, Latin
// letters and digits about half as wide.
float TextWidth(std::string_view text, float pixelSize);

// A label of letter height `worldSize` centred on screen point `at`; `textScale` is the
// player's text size (1 normal).
LaidOutLabel LayOutLabel(std::string_view text, float worldSize, ScreenPoint at, float pixelsPerUnit,
                         float textScale = 1);

// Which labels are drawn: every label that does not yield, and each yielding one that
// covers none of those nor a yielding one drawn before it. `shown` gets one flag per label.
void ChooseShownLabels(const std::vector<LaidOutLabel>& laid, const std::vector<bool>& yields,
                       std::vector<bool>& shown);

}  // namespace render
