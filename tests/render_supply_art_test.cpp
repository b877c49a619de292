// The equipment's pictures and the gift pictures, drawn in code: every one of them is a
// picture of its own, not the plain panel that stands for a missing picture.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "render/drawn_pictures.h"
#include "render/supply_art.h"
#include "render/token_art.h"

namespace {

// Draws each picture in memory at 64 by 64 pixels and compares the bytes, with no window involved.
// DrawnPictureOf maps a path to a shape and answers Panel for a path it has no picture for; Drawn
// turns the shape into pixels, and Differing measures how far two of them are apart.
constexpr int kSize = 64;

std::vector<std::string> PicturesDrawnForEquipment() {
  std::vector<std::string> paths;
  for (int kind = 0; kind <= 10; ++kind) paths.push_back("Texture/UI/endless/" + std::to_string(kind));
  paths.push_back("Texture/jinb_00");
  paths.push_back("Texture/guanqia_06");
  return paths;
}

render::Pixels Drawn(const std::string& path) {
  render::Token token;
  // Only the shape is taken over; all else keeps the token's defaults, so two pictures can differ
  // through their shapes alone.
  token.shape = render::DrawnPictureOf(path).shape;
  token.width = token.height = kSize;
  return render::RasteriseToken(token);
}

// Pixels whose colour or cover differs clearly between two pictures of the same size.
int Differing(const render::Pixels& a, const render::Pixels& b) {
  int differing = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4) {
    int gap = 0;
    for (size_t c = 0; c < 4; ++c) gap += std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c]));
    // The gap sums four channels: 30 in each of three makes 90 and does not count, 31 in each
    // makes 93 and does.
    differing += gap > 90;
  }
  return differing;
}

}  // namespace

TEST(SupplyArt, EveryEquipmentAndGiftPictureIsDrawnAndUnlikeTheOthers) {
  const std::vector<std::string> paths = PicturesDrawnForEquipment();
  std::vector<render::Pixels> pictures;
  for (const std::string& path : paths) {
    ASSERT_NE(render::DrawnPictureOf(path).shape, render::TokenShape::Panel) << path;
    pictures.push_back(Drawn(path));
    int covered = 0;
    // Starts at 3 to visit the alpha bytes.
    for (size_t i = 3; i < pictures.back().rgba.size(); i += 4) covered += pictures.back().rgba[i] > 200;
    EXPECT_GT(covered, kSize * kSize / 4) << path << " is mostly empty";
  }
  // Each pair must differ in more than 4096 / 20 = 204 pixels.
  for (size_t a = 0; a < pictures.size(); ++a)
    for (size_t b = a + 1; b < pictures.size(); ++b)
      EXPECT_GT(Differing(pictures[a], pictures[b]), kSize * kSize / 20) << paths[a] << " looks like " << paths[b];
}

TEST(SupplyArt, OnlyTheKindsAndTheEmptySlotNameAnEquipmentPicture) {
  // Near misses: too high, empty, leading zero, sign, trailing letter, no slash.
  for (const char* path : {"Texture/UI/endless/11", "Texture/UI/endless/", "Texture/UI/endless/01",
                           "Texture/UI/endless/-1", "Texture/UI/endless/1x", "Texture/UI/endless"})
    EXPECT_EQ(render::DrawnPictureOf(path).shape, render::TokenShape::Panel) << path;
  EXPECT_EQ(render::DrawnPictureOf("Texture/UI/endless/10").shape, render::SupplyShape(10));
  EXPECT_EQ(render::DrawnPictureOf("Texture/UI/endless/0").shape, render::SupplyShape(render::kSupplyEmptySlot));
}
