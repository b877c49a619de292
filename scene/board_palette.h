#pragma once
// The board's colours. Camps differ in lightness as well as hue, so that they stay apart
// for players who see red and green, or blue and yellow, alike; region plates are pale
// near-greys that no camp colour resembles, so a plate never reads as anyone's.
#include <array>

#include "engine/math.h"

namespace board_palette {

// Fort blocks by camp number: neutral, the player, the three opponents.
constexpr std::array<engine::Color, 5> kCampColours{{
    {0.62f, 0.62f, 0.6f, 1},
    {0.15f, 0.42f, 0.9f, 1},
    {0.85f, 0.22f, 0.12f, 1},
    {0.42f, 0.12f, 0.38f, 1},
    {0.98f, 0.72f, 0.1f, 1},
}};
// Ground tiles by camp number: lighter tints of the same camps.
constexpr std::array<engine::Color, 5> kTileColours{{
    {0.82f, 0.82f, 0.8f, 1},
    {0.5f, 0.68f, 0.97f, 1},
    {0.96f, 0.55f, 0.48f, 1},
    {0.66f, 0.42f, 0.62f, 1},
    {1.0f, 0.78f, 0.3f, 1},
}};
// Region back plates, one per region number modulo four.
constexpr std::array<engine::Color, 4> kRegionPlates{{
    {0.95f, 0.93f, 0.88f, 1},
    {0.83f, 0.85f, 0.82f, 1},
    {0.9f, 0.89f, 0.86f, 1},
    {0.77f, 0.78f, 0.78f, 1},
}};
// Wall cells: slate bricks, darker than any plate and greyer than any camp.
constexpr engine::Color kWall{0.34f, 0.37f, 0.42f, 1};
// A tile the player's drag would take, and the glow under an aimed-at fort.
constexpr engine::Color kChosenTile{1.0f, 0.92f, 0.3f, 1};

}  // namespace board_palette
