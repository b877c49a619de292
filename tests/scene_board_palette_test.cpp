// The board's colours stay apart for normal vision and for the three common colour-vision
// deficiencies, simulated at full severity (Machado, Oliveira and Fernandes, 2009, in linear
// light) and compared by CIE76 distance in Lab.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "scene/board_palette.h"

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// Each row of the matrix gives one output channel as a weighted sum of linear red, green and blue.
struct Vision {
  const char* name;
  Matrix matrix;
};

// The identity leaves colours as they are. In the other matrices every row sums to 1 within
// rounding, as in 0.152286 + 1.052583 - 0.204868, so greys stay grey in each vision.
const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia", {{{0.152286, 1.052583, -0.204868}, {0.114503, 0.786281, 0.099216}, {-0.003882, -0.048116, 1.051998}}}},
    {"deuteranopia", {{{0.367322, 0.860646, -0.227968}, {0.280085, 0.672501, 0.047413}, {-0.011820, 0.042940, 0.968881}}}},
    {"tritanopia", {{{1.255528, -0.076749, -0.178779}, {-0.078411, 0.930809, 0.147602}, {0.004733, 0.691367, 0.303900}}}},
};

// Decodes an sRGB channel to linear light, which the matrices expect: 0.5 becomes about 0.214. The
// straight piece near black joins the power curve at 0.04045.
double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }

// Goes from sRGB to linear light, through the vision's matrix, to XYZ and then to Lab. The order
// matters, because the simulation holds only for linear values.
std::array<double, 3> SeenLab(engine::Color colour, const Matrix& m) {
  const double in[3] = {Linear(colour.r), Linear(colour.g), Linear(colour.b)};
  double rgb[3];
  // Coefficients below 0 or above 1 can push a channel out of range, so the sum is clamped. Pure
  // green under protanopia gives red 1.053 and blue -0.048, which become 1 and 0.
  for (int i = 0; i < 3; ++i) rgb[i] = std::clamp(m[i][0] * in[0] + m[i][1] * in[1] + m[i][2] * in[2], 0.0, 1.0);
  // Dividing x and z by the white point brings white to about 1 on all three axes, so that greys
  // get a and b near 0.
  const double x = (0.4124 * rgb[0] + 0.3576 * rgb[1] + 0.1805 * rgb[2]) / 0.95047;
  const double y = 0.2126 * rgb[0] + 0.7152 * rgb[1] + 0.0722 * rgb[2];
  const double z = (0.0193 * rgb[0] + 0.1192 * rgb[1] + 0.9505 * rgb[2]) / 1.08883;
  // The cube root is replaced by a line near zero. The two meet at the threshold, where both give
  // about 0.207.
  auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
  return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

double SeenDistance(engine::Color a, engine::Color b, const Matrix& m) {
  const auto p = SeenLab(a, m), q = SeenLab(b, m);
  // Lightness counts as much as hue here: two colours alike in a and b still stand apart if their
  // L differs enough.
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// Camps 1..4 (the player and the opponents) pairwise, in every vision.
void ExpectCampsApart(const std::array<engine::Color, 5>& colours, double least, const char* what) {
  // Six pairs in four visions make 24 comparisons. Index 0 belongs to no camp in this check and is
  // passed over.
  for (const Vision& vision : kVisions)
    for (int a = 1; a < 5; ++a)
      for (int b = a + 1; b < 5; ++b)
        EXPECT_GE(SeenDistance(colours[a], colours[b], vision.matrix), least)
            << what << " of camps " << a << " and " << b << " under " << vision.name;
}

TEST(BoardPalette, CampColoursStayApartUnderEveryColourVision) {
  // The fort colours must keep a wider distance than the tile colours, 25 against 20.
  ExpectCampsApart(board_palette::kCampColours, 25, "forts");
  ExpectCampsApart(board_palette::kTileColours, 20, "tiles");
}

TEST(BoardPalette, NoRegionPlateLooksLikeACampUnderAnyColourVision) {
  for (const Vision& vision : kVisions)
    for (size_t plate = 0; plate < board_palette::kRegionPlates.size(); ++plate)
      for (int camp = 1; camp < 5; ++camp) {
        const engine::Color p = board_palette::kRegionPlates[plate];
        EXPECT_GE(SeenDistance(p, board_palette::kCampColours[camp], vision.matrix), 20)
            << "plate " << plate << " and camp " << camp << "'s forts under " << vision.name;
        EXPECT_GE(SeenDistance(p, board_palette::kTileColours[camp], vision.matrix), 20)
            << "plate " << plate << " and camp " << camp << "'s tiles under " << vision.name;
      }
}

// A tinted plate (light blue, pink) reads as a camp's ground even when its hue is off.
TEST(BoardPalette, RegionPlatesAreNearGreyInEveryColourVision) {
  for (const Vision& vision : kVisions)
    for (size_t plate = 0; plate < board_palette::kRegionPlates.size(); ++plate) {
      const auto lab = SeenLab(board_palette::kRegionPlates[plate], vision.matrix);
      // The length of (a, b) is the distance from grey, whatever the lightness. A plate with a 6
      // and b 6 gives about 8.5 and fails.
      EXPECT_LE(std::hypot(lab[1], lab[2]), 8) << "plate " << plate << " under " << vision.name;
    }
}

}  // namespace
