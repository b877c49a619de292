#pragma once
// The equipment's pictures drawn in code: school supplies on a paper card, one per kind
// (1 a pencil, 2 a correction tape, 3 a bottle of correction fluid, 4 a sharpener, 5 an
// eraser, 6 a ruler, 7 a glue stick, 8 a stapler, 9 a document bag, 10 pen refills), an
// empty card with a dashed edge for an empty slot (0), and two gift pictures without a
// card: a pile of gold coins and a book with a star for study points.
#include "engine/math.h"

namespace render {

inline constexpr int kSupplyEmptySlot = 0;
inline constexpr int kSupplyKinds = 10;
inline constexpr int kSupplyCoins = 11;
inline constexpr int kSupplyStudyPoints = 12;
inline constexpr int kSupplyArts = 13;

// The colour of picture `art` at (u, v), both -1..1 across the picture with v downwards;
// alpha 0 outside it.
engine::Color SupplyArtAt(int art, float u, float v);

}  // namespace render
