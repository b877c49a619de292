// The shapes' pictures, pixel for pixel: painting them faster must not change one.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "render/token_art.h"

namespace {

using render::Token;
using render::TokenShape;

// Paints one token per case with RasteriseToken, boils the picture down to one 64-bit number and
// compares that with a recorded one. Shape fills the fields the tokens share, the test sets the
// extra ones by hand, and PixelHash does the reducing. Each byte is mixed in by xor and then an
// odd multiplier, which loses nothing modulo 2^64, so a single changed byte always changes the
// result, and the order of the bytes counts too.
uint64_t PixelHash(const render::Pixels& pixels) {
  uint64_t h = 1469598103934665603ull;
  const auto add = [&h](uint8_t byte) { h = (h ^ byte) * 1099511628211ull; };
  // The size goes in ahead of the pixels, low byte first, so 57 enters as 57, 0, 0, 0. Without it
  // a 28 by 29 picture and a 29 by 28 one with equal bytes would hash alike.
  for (int side : {pixels.width, pixels.height})
    for (int shift = 0; shift < 32; shift += 8) add(uint8_t(side >> shift));
  for (uint8_t byte : pixels.rgba) add(byte);
  return h;
}

Token Shape(TokenShape shape, int width, int height, engine::Color fill, int mark = 0) {
  Token t;
  t.shape = shape;
  t.width = width;
  t.height = height;
  t.fill = fill;
  t.mark = mark;
  return t;
}

TEST(TokenArt, EveryShapeKeepsItsPixels) {
  struct Case { const char* what; Token token; uint64_t hash; };
  Token block = Shape(TokenShape::Block, 57, 80, {0.8f, 0.3f, 0.3f, 1}, 3);
  block.frontHeight = 20;
  Token squareCorners = Shape(TokenShape::Panel, 120, 90, {0.95f, 0.93f, 0.85f, 1});
  squareCorners.radius = 0;
  Token roundCorners = Shape(TokenShape::Panel, 200, 60, {0.3f, 0.55f, 0.45f, 1});
  // More than half the height of 60, so the arcs of two corners on one side would overlap if drawn
  // in full.
  roundCorners.radius = 40;
  Token coated = Shape(TokenShape::Disc, 40, 40, {1, 1, 1, 1});
  // 3 + 34 + 3 fills the 40 pixels, which centres the inner disc.
  coated.innerWidth = coated.innerHeight = 34;
  coated.innerX = coated.innerY = 3;
  coated.innerFill = {0.2f, 0.4f, 0.9f, 1};
  coated.innerMark = 1;
  const Case cases[] = {
      {"a whole window of paper", Shape(TokenShape::Panel, 519, 922, {0.99f, 0.97f, 0.91f, 1}), 5629803568675400453u},
      {"a see-through panel", Shape(TokenShape::Panel, 345, 144, {0.1f, 0.1f, 0.1f, 0.6f}), 15172222802461098581u},
      {"a panel with square corners", squareCorners, 1474059591563463530u},
      {"a panel rounder than it is high", roundCorners, 11423719080292867564u},
      {"a panel too thin for an inside", Shape(TokenShape::Panel, 6, 300, {0.5f, 0.5f, 0.5f, 1}), 3970620891007908029u},
      {"a pixel", Shape(TokenShape::Panel, 1, 1, {0.5f, 0.5f, 0.5f, 1}), 8020793446562744631u},
      {"a plate", Shape(TokenShape::Plate, 81, 67, {0.9f, 0.8f, 0.3f, 1}, 2), 10847766608933330843u},
      {"a large plate", Shape(TokenShape::Plate, 300, 260, {0.9f, 0.8f, 0.3f, 1}, 4), 7439017833454145108u},
      {"a badge", Shape(TokenShape::Badge, 64, 64, {0.3f, 0.5f, 0.9f, 1}, 1), 10532957091858627665u},
      {"a block", block, 12567193800535356645u},
      {"a coated disc", coated, 6353040225746692693u},
      {"a coin", Shape(TokenShape::Coin, 28, 29, {0.95f, 0.75f, 0.2f, 1}), 4259753680279429163u},
  };
  for (const Case& c : cases) {
    // A mismatch does not end the loop, so one run names each shape that changed.
    EXPECT_EQ(PixelHash(render::RasteriseToken(c.token)), c.hash) << c.what;
  }
}

}  // namespace
