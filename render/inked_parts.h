#pragma once
// Where a rendered text run has ink. A run's picture is mostly see-through: the line's
// full height around letters of less, and the room between letters. Copying only the
// inked parts leaves out pixels that would not change what they are copied over, and the
// software renderer blends every pixel it is given.
#include <SDL.h>

#include <vector>

namespace render {

// The inked parts of a 32-bit surface with an alpha channel, left to right within bands
// of rows top to bottom: bands are split at fully clear rows, parts within a band at fully
// clear columns, and each part is cut to the rows it has ink in. Together they hold every
// pixel that is not fully clear. The whole surface as one part when it has no alpha
// channel; none when it is clear throughout.
std::vector<SDL_Rect> InkedParts(SDL_Surface* surface);

}  // namespace render
