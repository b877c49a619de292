#pragma once
// The soldiers' skins as pictures drawn in code: 0 a shaded ball, 1 a football, 2 a
// beaker, 3 a note, 4 the letter pi, 5 a DNA twist, 6 a syringe. Each tells itself apart
// by its outline and pattern, not only by its colours.
#include "engine/math.h"

namespace render {

inline constexpr int kSkinArts = 7;

// The colour of skin `skin` at (u, v), both -1..1 across the picture with v downwards;
// alpha 0 outside the figure.
engine::Color SkinArtAt(int skin, float u, float v);

}  // namespace render
