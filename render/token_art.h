#pragma once
// The game's flat shapes, rasterised in code with soft edges: tile plates, discs, fort
// badges, blocks, shadows, interface panels and drag arrows, each with a chalk-like outline and an
// optional camp mark (ring, triangle, diamond, cross) so camps differ by more than colour.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/math.h"

namespace render {

// Hand, Gift, Coin and Spark are interface pictures: the tutorial hand pointing up with its
// fingertip at 32% across the top, a wrapped present, a coin and a four-pointed sparkle.
// SkinBall to SkinSyringe are the seven soldier skins in their order (render/skin_art.h).
// Wall is a wall cell of the board: a low brick wall filling its plate, seen from above.
// From SupplyFirst on come the pictures of render/supply_art.h in their order.
enum class TokenShape : uint8_t {
  Plate, Disc, Badge, Block, Shadow, Panel, Arrow, Hand, Gift, Coin, Spark,
  SkinBall, SkinFootball, SkinBeaker, SkinNote, SkinPi, SkinDna, SkinSyringe, Wall, SupplyFirst
};
// The shape of soldier skin n (0 to 6).
inline TokenShape SkinShape(int n) { return static_cast<TokenShape>(static_cast<int>(TokenShape::SkinBall) + n); }
// The shape of supply picture n (0 to kSupplyArts - 1).
constexpr TokenShape SupplyShape(int n) { return static_cast<TokenShape>(static_cast<int>(TokenShape::SupplyFirst) + n); }

// Every field of a token as whole numbers: equal keys mean equal pictures.
using TokenKey = std::array<uint32_t, 13>;
struct TokenKeyHash {
  size_t operator()(const TokenKey& key) const;
};

struct Token {
  TokenShape shape = TokenShape::Plate;
  int width = 0;
  int height = 0;
  int frontHeight = 0;  // Block: the lower part of the height is the front face
  engine::Color fill{1, 1, 1, 1};
  int mark = 0;         // 0 none, 1..4
  int radius = -1;      // Panel: corner radius in pixels (-1: chosen from the size)
  // Disc: a second disc painted over this one (a body and its coat), its box at (innerX,
  // innerY) inside this one's; none while innerWidth is 0.
  int innerWidth = 0, innerHeight = 0, innerX = 0, innerY = 0;
  engine::Color innerFill{0, 0, 0, 0};
  int innerMark = 0;
  TokenKey Key() const;
};

// Straight-alpha RGBA bytes, row by row (SDL_PIXELFORMAT_RGBA32).
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};

Pixels RasteriseToken(const Token& token);

// Whether a point (u, v in -1..1, v downwards) lies inside camp mark `mark`.
bool InsideMark(int mark, float u, float v);
// Whether pixel (x, y) lies on the light part of camp `mark`'s pattern with the given
// period: dots, rising stripes, upright stripes, crossed lines. Bodies at least
// kPatternMinSize pixels across wear it, so the camp shows around labels too.
bool InsidePattern(int mark, int x, int y, int period);
constexpr float kPatternMinSize = 16;

}  // namespace render
