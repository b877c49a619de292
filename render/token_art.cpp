/*
 * Paints one small picture per token on a float canvas in memory and turns it into bytes at the
 * end. RasteriseToken is the way in: PaintToken picks the drawing by shape, then lays the pattern
 * and the mark over it, and a disc may get a second disc blended on top. Outlined shapes are
 * distance functions in pixels handed to PaintShape, which makes soft edges of them, while marks
 * and code-drawn art are sampled sixteen times a pixel. Token::Key packs the fields that decide
 * the picture, so equal keys can share one.
 */
#include "render/token_art.h"

#include <algorithm>
#include <cmath>

#include "render/color_convert.h"
#include "render/skin_art.h"
#include "render/supply_art.h"

namespace render {
namespace {

using engine::Color;

// Four floats a pixel, row by row from the top, all clear at the start. Over does not check its
// position, so callers must keep x and y inside the canvas.
struct Canvas {
  int w, h;
  std::vector<float> px;  // straight alpha
  Canvas(int w, int h) : w(w), h(h), px(size_t(w) * h * 4, 0.0f) {}
  void Over(int x, int y, Color c, float coverage) {
    float a = c.a * std::clamp(coverage, 0.0f, 1.0f);
    if (a <= 0) return;
    float* p = &px[(size_t(y) * w + x) * 4];
    // Colours are weighted by their alphas and divided by the new alpha, which is above zero
    // because a is. Half-covered white over opaque black gives alpha 1 and a grey of 0.5; over a
    // clear pixel the source colour stays whole and only the alpha is low.
    float out = a + p[3] * (1 - a);
    for (int i = 0; i < 3; ++i) {
      float src = i == 0 ? c.r : i == 1 ? c.g : c.b;
      p[i] = (src * a + p[i] * p[3] * (1 - a)) / out;
    }
    p[3] = out;
  }
};

// Signed distance (pixels, negative inside) to a rounded rectangle centred at (cx, cy).
float RoundRectDistance(float x, float y, float cx, float cy, float hw, float hh, float r) {
  // A radius beyond either half side would turn the straight core inside out, so it is cut to fit.
  // Past a corner's centre the distance is measured round from that centre; elsewhere the nearer
  // side decides.
  r = std::min({r, hw, hh});
  float qx = std::fabs(x - cx) - (hw - r), qy = std::fabs(y - cy) - (hh - r);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Exact for a circle, an estimate for a stretched ellipse: with half sides 20 and 10, a point 10
// pixels beyond the long end gives (1.5 - 1) * 10 = 5. Edges there come out softer and outlines
// wider than along the flat sides.
float EllipseDistance(float x, float y, float cx, float cy, float hw, float hh) {
  float u = (x - cx) / hw, v = (y - cy) / hh;
  return (std::sqrt(u * u + v * v) - 1) * std::min(hw, hh);
}

// Chalk lines are never quite solid: a fixed grain keeps every picture the same.
float ChalkGrain(int x, int y) {
  // Hashes the pixel's position in wrapping unsigned arithmetic and maps the low byte to 0.7..1,
  // so the grain thins a line but never breaks it.
  uint32_t n = uint32_t(x) * 374761393u + uint32_t(y) * 668265263u;
  n = (n ^ (n >> 13)) * 1274126177u;
  return 0.7f + 0.3f * float((n ^ (n >> 16)) & 0xff) / 255.0f;
}

// Coverage of a pixel whose centre lies d from the edge: 1 at -0.5 or deeper, 0.5 on the edge, 0
// from 0.5 outwards.
float Fill(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }
// Coverage of a band of thickness t just inside the edge.
float Band(float d, float t) { return std::clamp(std::min(0.5f - d, d + t + 0.5f), 0.0f, 1.0f); }

struct Outline {
  Color color;
  float thickness;
};

// Distances are taken at pixel centres. The outline goes over the fill, just inside the edge, so a
// shape never grows beyond its own bounds by being outlined. A fill with alpha 0 leaves the canvas
// alone, which is how callers draw a ring by itself.
template <class Distance>
void PaintShape(Canvas& c, Distance distance, Color fill, const Outline* outline) {
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      float d = distance(x + 0.5f, y + 0.5f);
      if (d > 1) continue;
      c.Over(x, y, fill, Fill(d));
      if (outline) c.Over(x, y, outline->color, Band(d, outline->thickness) * ChalkGrain(x, y));
    }
}

void PaintMark(Canvas& c, int mark, float cx, float cy, float half) {
  // Marks outside 1..4 mean no mark. With the usual half of 0.28 of the short side, the limit of 3
  // drops marks on tokens less than 11 pixels across.
  if (mark < 1 || mark > 4 || half < 3) return;
  const Color rim{0.12f, 0.12f, 0.16f, 0.85f}, body{1, 1, 1, 0.95f};
  constexpr int kSamples = 4;
  // The rim reaches 0.95 * 1.3 = 1.235 halves from the centre, so a box of 1.4 holds all of it; it
  // is cut to the canvas because Over does not check.
  int x0 = std::max(0, int(cx - half * 1.4f)), x1 = std::min(c.w - 1, int(cx + half * 1.4f));
  int y0 = std::max(0, int(cy - half * 1.4f)), y1 = std::min(c.h - 1, int(cy + half * 1.4f));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      int inner = 0, outer = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          float u = (x + (sx + 0.5f) / kSamples - cx) / half;
          float v = (y + (sy + 0.5f) / kSamples - cy) / half;
          inner += InsideMark(mark, u, v);
          // Dividing the position by 1.3 enlarges the mark about its centre. The ring's hole grows
          // too, from 0.5 to 0.65, so its dark rim shows on the outside only.
          outer += InsideMark(mark, u / 1.3f, v / 1.3f);
        }
      constexpr float kAll = kSamples * kSamples;
      c.Over(x, y, rim, outer / kAll);
      c.Over(x, y, body, inner / kAll);
    }
}

// The camp's pattern over a whole body: it still shows where labels cover the mark.
void PaintPattern(Canvas& c, int mark, int period) {
  if (mark < 1 || mark > 4) return;
  const Color light{1, 1, 1, 0.3f};
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      // The alpha is read before painting and also serves as coverage, so the pattern fades with
      // the body's soft edge and clear pixels stay clear.
      float body = c.px[(size_t(y) * c.w + x) * 4 + 3];
      if (body > 0.5f && InsidePattern(mark, x, y, period)) c.Over(x, y, light, body);
    }
}

}  // namespace

bool InsidePattern(int mark, int x, int y, int period) {
  period = std::max(period, 3);
  // The remainder of a negative number is negative in C++, and x - y below goes under zero: with a
  // period of 6, -1 must become 5 for the stripes to run on evenly.
  auto wrap = [period](int v) { return ((v % period) + period) % period; };
  switch (mark) {
    case 1: {  // dots
      float dx = wrap(x) - period / 2.0f + 0.5f, dy = wrap(y) - period / 2.0f + 0.5f;
      // One dot in the middle of each square of period by period pixels; at period 6 the centre is
      // at 2.5 and the squared radius is 3.
      return dx * dx + dy * dy < period * period / 12.0f;
    }
    case 2:  // rising stripes
      return wrap(x + y) < period / 3 + 1;
    case 3:  // upright stripes
      return wrap(x) < period / 3 + 1;
    case 4:  // crossed lines
      // At period 6 each set of lines is 6 / 4 + 1 = 2 pixels wide, measured along a row.
      return wrap(x + y) < period / 4 + 1 || wrap(x - y) < period / 4 + 1;
    default:
      return false;
  }
}

// Takes positions in units of the mark's half size with v downwards, so the triangle's tip is at v
// = -0.95 and its base at 0.8. Each mark stays within about one unit of the centre, which
// PaintMark's box relies on.
bool InsideMark(int mark, float u, float v) {
  switch (mark) {
    case 1: {  // ring
      float r = std::sqrt(u * u + v * v);
      return r < 0.95f && r > 0.5f;
    }
    case 2:  // triangle pointing up
      return v < 0.8f && v > -0.95f && std::fabs(u) < (v + 0.95f) * 0.58f;
    case 3:  // diamond
      return std::fabs(u) + std::fabs(v) < 0.95f;
    case 4:  // plus
      return (std::fabs(u) < 0.3f && std::fabs(v) < 0.95f) || (std::fabs(v) < 0.3f && std::fabs(u) < 0.95f);
    default:
      return false;
  }
}

// Each field that changes the pixels has to be in the key, or two different pictures would share
// one. Colours go in as bytes, so fills that convert to the same bytes count as equal. The inner
// colour counts as 0 without an inner width, since it is not drawn then. A negative radius wraps
// to a large number and stays distinct.
TokenKey Token::Key() const {
  const SDL_Color c = ToSdl(fill), inner = ToSdl(innerFill);
  const auto rgba = [](SDL_Color v) { return uint32_t(v.r) << 24 | uint32_t(v.g) << 16 | uint32_t(v.b) << 8 | uint32_t(v.a); };
  return {uint32_t(shape),      uint32_t(width),       uint32_t(height), uint32_t(frontHeight), uint32_t(mark),
          uint32_t(radius),     rgba(c),               uint32_t(innerWidth), uint32_t(innerHeight), uint32_t(innerX),
          uint32_t(innerY),     uint32_t(innerMark),   innerWidth > 0 ? rgba(inner) : 0u};
}

size_t TokenKeyHash::operator()(const TokenKey& key) const {
  uint64_t h = 0x9E3779B97F4A7C15ull;
  // Each word is mixed in before the multiplication, so the same numbers in another order hash
  // differently; the last shift brings high bits down to the low ones.
  for (uint32_t word : key) h = (h ^ word) * 0xBF58476D1CE4E5B9ull;
  return size_t(h ^ (h >> 31));
}

namespace {

// A picture drawn in code (a skin's, a supply's), four by four samples a pixel, tinted by the
// token's colour.
void PaintArt(Canvas& c, Color (*artAt)(int, float, float), int art, Color tint) {
  constexpr int kSamples = 4;
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int sy = 0; sy < kSamples; ++sy)
        for (int sx = 0; sx < kSamples; ++sx) {
          const float u = (x + (sx + 0.5f) / kSamples) / c.w * 2 - 1, v = (y + (sy + 0.5f) / kSamples) / c.h * 2 - 1;
          const Color at = artAt(art, u, v);
          // Samples are weighted by alpha so that clear ones do not darken the edges. Four opaque
          // red samples and twelve clear ones give r = 4 and a = 4: pure red at coverage 4 / 16.
          r += at.r * at.a, g += at.g * at.a, b += at.b * at.a, a += at.a;
        }
      if (a <= 0) continue;
      c.Over(x, y, Color{r / a * tint.r, g / a * tint.g, b / a * tint.b, tint.a}, a / (kSamples * kSamples));
    }
}

// A low wall seen from above and in front: three courses of bricks in pale mortar on its
// top, each course's joints half a brick along from the last, over a darker front face.
void PaintWall(Canvas& c, Color fill, const Outline& chalk) {
  const float w = float(c.w), h = float(c.h), small = std::min(w, h);
  // The lower 26 percent is the front face. The whole block is painted in the darker shade first
  // and the top face laid over it, so the front is what remains uncovered.
  const float front = h * 0.26f, top = h - front;
  PaintShape(c, [&](float x, float y) { return RoundRectDistance(x, y, w / 2, h / 2, w / 2, h / 2, small * 0.12f); },
             Shade(fill, 0.72f), &chalk);
  PaintShape(c, [&](float x, float y) { return RoundRectDistance(x, y, w / 2, top / 2, w / 2, top / 2, small * 0.12f); },
             fill, nullptr);
  constexpr int kCourses = 3;
  const float course = top / kCourses, brick = w / 2, joint = std::max(1.0f, small * 0.05f);
  const Color mortar = Shade(fill, 1.5f);
  for (int y = 0; y < c.h; ++y)
    for (int x = 0; x < c.w; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float inset = chalk.thickness + 0.5f;
      // Mortar stays off the front face and clear of the left, right and upper edges.
      if (py >= top - joint / 2 || px < inset || px > w - inset || py < inset) continue;
      const int row = std::min(kCourses - 1, int(py / course));
      // Odd rows shift by half a brick: at a width of 80 a brick is 40, so joints start at 0 and
      // 40 in rows 0 and 2, and at 20 and 60 in row 1.
      const float alongCourse = std::fmod(px + (row % 2 ? brick / 2 : 0), brick);
      const bool bed = row > 0 && py - row * course < joint;
      const bool head = alongCourse < joint;
      if (bed || head) c.Over(x, y, mortar, ChalkGrain(x, y));
    }
}

// Sizes below 1 become 1, so the canvas always has a pixel and the divisions by its sides are
// sound. The mark's place is set for a plain body first, and shapes that need another one change
// it.
Canvas PaintToken(const Token& t) {
  Canvas c(std::max(1, t.width), std::max(1, t.height));
  float w = float(c.w), h = float(c.h);
  float small = std::min(w, h);
  // The line is 7 percent of the short side within 1..5 pixels: 2.8 for a side of 40, 5 for 100.
  // Its alpha is at least 0.6, so a faint fill still has a visible edge.
  Outline chalk{Shade(t.fill, 0.62f), std::clamp(small * 0.07f, 1.0f, 5.0f)};
  chalk.color.a = std::max(t.fill.a, 0.6f);
  float markCx = w / 2, markCy = h / 2, markHalf = small * 0.28f;
  switch (t.shape) {
    case TokenShape::Plate:
      PaintShape(c, [&](float x, float y) { return RoundRectDistance(x, y, w / 2, h / 2, w / 2, h / 2, small * 0.22f); },
                 t.fill, &chalk);
      break;
    case TokenShape::Disc:
      PaintShape(c, [&](float x, float y) { return EllipseDistance(x, y, w / 2, h / 2, w / 2, h / 2); }, t.fill, &chalk);
      break;
    case TokenShape::Badge: {
      // A round badge with a pale inner ring, like a school pin.
      auto outer = [&](float x, float y) { return RoundRectDistance(x, y, w / 2, h / 2, w / 2, h / 2, small * 0.45f); };
      PaintShape(c, outer, t.fill, &chalk);
      float inset = chalk.thickness * 2.2f;
      Outline ring{Shade(t.fill, 1.55f), chalk.thickness * 0.8f};
      PaintShape(c,
                 [&](float x, float y) {
                   // The corner radius shrinks by the same inset as the sides, which keeps the
                   // ring parallel to the badge's edge.
                   return RoundRectDistance(x, y, w / 2, h / 2, w / 2 - inset, h / 2 - inset, small * 0.45f - inset);
                 },
                 Color{0, 0, 0, 0}, &ring);
      markHalf = small * 0.3f;
      break;
    }
    case TokenShape::Block: {
      // A rounded block seen from above and in front: the darker front face below the top.
      float top = h - float(std::clamp(t.frontHeight, 0, c.h - 1));
      PaintShape(c, [&](float x, float y) { return RoundRectDistance(x, y, w / 2, h / 2, w / 2, h / 2, small * 0.2f); },
                 Shade(t.fill, 0.7f), &chalk);
      PaintShape(c,
                 [&](float x, float y) { return RoundRectDistance(x, y, w / 2, top / 2, w / 2, top / 2, small * 0.2f); },
                 t.fill, nullptr);
      // The mark belongs to the top face: with a height of 60 and a front of 12, the top is 48 and
      // the mark's centre is at 24.
      markCy = top / 2;
      markHalf = std::min(w, top) * 0.28f;
      break;
    }
    case TokenShape::Wall:
      PaintWall(c, t.fill, chalk);
      break;
    case TokenShape::Shadow:
      for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x) {
          float u = (x + 0.5f - w / 2) / (w / 2), v = (y + 0.5f - h / 2) / (h / 2);
          float r = std::sqrt(u * u + v * v);
          float s = std::clamp((1 - r) / 0.6f, 0.0f, 1.0f);
          // Full strength out to 0.4 of the way to the rim, then a smooth fall to nothing at the
          // rim; at 0.7, s is 0.5 and so is the coverage.
          c.Over(x, y, t.fill, s * s * (3 - 2 * s));
        }
      break;
    case TokenShape::Panel: {
      // A negative radius asks for the default, 12 percent of the short side but at most 28; zero
      // gives square corners.
      float radius = t.radius >= 0 ? float(t.radius) : std::min(small * 0.12f, 28.0f);
      Outline edge{Shade(t.fill, 0.72f), std::clamp(small * 0.03f, 1.0f, 3.0f)};
      bool solid = t.fill.a > 0.9f;
      PaintShape(c, [&](float x, float y) { return RoundRectDistance(x, y, w / 2, h / 2, w / 2, h / 2, radius); },
                 t.fill, solid ? &edge : nullptr);
      break;
    }
    case TokenShape::SkinBall:
    case TokenShape::SkinFootball:
    case TokenShape::SkinBeaker:
    case TokenShape::SkinNote:
    case TokenShape::SkinPi:
    case TokenShape::SkinDna:
    case TokenShape::SkinSyringe:
      // The picture number is the distance from SkinBall in the enum, so the order of these shapes
      // there must match the numbering in SkinArtAt.
      PaintArt(c, SkinArtAt, static_cast<int>(t.shape) - static_cast<int>(TokenShape::SkinBall), t.fill);
      break;
    default:
      // Any shape without a case of its own lands here, wherever the label stands in the switch,
      // and is numbered from SupplyFirst. A new shape therefore needs its own case unless it is a
      // supply.
      PaintArt(c, SupplyArtAt, static_cast<int>(t.shape) - static_cast<int>(TokenShape::SupplyFirst), t.fill);
      break;
    case TokenShape::Arrow: {
      // A chalk arrow pointing right: a rounded shaft and a head filling the height.
      float head = std::min(w, h * 1.4f);
      auto shaft = [&](float x, float y) {
        // The shaft runs 2 pixels into the head so that no seam shows: for 100 by 40 the head is
        // 56 long and starts at 44, and the shaft ends at 46.
        return RoundRectDistance(x, y, (w - head) / 2 + 1, h / 2, (w - head) / 2 + 1, h * 0.2f, h * 0.2f);
      };
      auto tip = [&](float x, float y) {
        // Triangle (w - head, 0), (w - head, h), (w, h / 2): the largest outward edge distance.
        float px = x - w, py = y - h / 2;
        // The length of a slanted side, which scales the two products below to pixels as
        // PaintShape expects.
        float slope = std::sqrt(head * head + h * h / 4);
        float upper = (px * h / 2 - py * head) / slope;
        float lower = (px * h / 2 + py * head) / slope;
        return std::max({(w - head) - x, upper, lower});
      };
      // The smaller of two distances joins the shapes, so one outline runs round the whole arrow
      // instead of crossing it where they meet.
      PaintShape(c, [&](float x, float y) { return std::min(shaft(x, y), tip(x, y)); }, t.fill, &chalk);
      break;
    }
    case TokenShape::Hand: {
      // A finger pointing up over a rounded palm, the thumb folded at the side.
      auto finger = [&](float x, float y) { return RoundRectDistance(x, y, w * 0.32f, h * 0.3f, w * 0.12f, h * 0.28f, w * 0.12f); };
      auto palm = [&](float x, float y) { return RoundRectDistance(x, y, w * 0.55f, h * 0.72f, w * 0.4f, h * 0.25f, w * 0.2f); };
      auto thumb = [&](float x, float y) { return EllipseDistance(x, y, w * 0.16f, h * 0.62f, w * 0.13f, h * 0.1f); };
      PaintShape(c, [&](float x, float y) { return std::min({finger(x, y), palm(x, y), thumb(x, y)}); }, t.fill, &chalk);
      Outline crease{Shade(t.fill, 0.7f), chalk.thickness * 0.6f};
      for (float k : {0.55f, 0.75f})
        PaintShape(c, [&](float x, float y) { return RoundRectDistance(x, y, w * k, h * 0.5f, w * 0.08f, h * 0.04f, w * 0.04f); },
                   Color{0, 0, 0, 0}, &crease);
      break;
    }
    case TokenShape::Gift: {
      // A box with its lid, a ribbon across both ways and a bow on top.
      const Color ribbon = Shade(t.fill, 1.6f);
      PaintShape(c, [&](float x, float y) { return RoundRectDistance(x, y, w / 2, h * 0.66f, w * 0.42f, h * 0.32f, small * 0.05f); },
                 t.fill, &chalk);
      PaintShape(c, [&](float x, float y) { return RoundRectDistance(x, y, w / 2, h * 0.34f, w * 0.48f, h * 0.08f, small * 0.04f); },
                 Shade(t.fill, 0.85f), &chalk);
      PaintShape(c, [&](float x, float y) { return RoundRectDistance(x, y, w / 2, h * 0.62f, w * 0.07f, h * 0.36f, 1); }, ribbon, nullptr);
      PaintShape(c, [&](float x, float y) { return RoundRectDistance(x, y, w / 2, h * 0.66f, w * 0.42f, h * 0.05f, 1); }, ribbon, nullptr);
      // The loops are centred at 0.36 and 0.64 of the width and reach 0.14 each way, so they touch
      // in the middle, over the ribbon.
      for (float side : {-1.0f, 1.0f})
        PaintShape(c, [&](float x, float y) { return EllipseDistance(x, y, w * (0.5f + side * 0.14f), h * 0.2f, w * 0.14f, h * 0.08f); },
                   ribbon, &chalk);
      break;
    }
    case TokenShape::Coin: {
      PaintShape(c, [&](float x, float y) { return EllipseDistance(x, y, w / 2, h / 2, w / 2, h / 2); }, t.fill, &chalk);
      Outline ring{Shade(t.fill, 1.35f), chalk.thickness};
      PaintShape(c, [&](float x, float y) { return EllipseDistance(x, y, w / 2, h / 2, w * 0.32f, h * 0.32f); }, Color{0, 0, 0, 0}, &ring);
      break;
    }
    case TokenShape::Spark: {
      auto ray = [&](float x, float y, float hw, float hh) { return EllipseDistance(x, y, w / 2, h / 2, hw, hh); };
      // Two thin ellipses joined crosswise make a star with four points; the lighter core is
      // painted after it to lie on top.
      PaintShape(c, [&](float x, float y) { return std::min(ray(x, y, w * 0.5f, h * 0.1f), ray(x, y, w * 0.1f, h * 0.5f)); },
                 t.fill, nullptr);
      PaintShape(c, [&](float x, float y) { return ray(x, y, w * 0.18f, h * 0.18f); }, Shade(t.fill, 1.5f), nullptr);
      break;
    }
  }
  // The test against Hand goes by the order of the enum, so where a new shape is declared decides
  // whether it can carry the pattern. The pattern comes before the mark, which thus stays solid on
  // top.
  if (small >= kPatternMinSize && t.shape != TokenShape::Shadow && t.shape != TokenShape::Panel && t.shape < TokenShape::Hand)
    PaintPattern(c, t.mark, int(small / 6));
  PaintMark(c, t.mark, markCx, markCy, markHalf);
  return c;
}

}  // namespace

// The inner disc is painted as a token of its own, with its own outline and mark, and placed by
// its top left corner relative to the outer one's. Parts that fall outside the outer canvas are
// cut off.
Pixels RasteriseToken(const Token& t) {
  Canvas c = PaintToken(t);
  if (t.shape == TokenShape::Disc && t.innerWidth > 0 && t.innerHeight > 0) {
    Token inner;
    inner.shape = TokenShape::Disc;
    inner.width = t.innerWidth;
    inner.height = t.innerHeight;
    inner.fill = t.innerFill;
    inner.mark = t.innerMark;
    // As if drawn over it: the inner disc's pixels blended onto the outer one's.
    const Canvas over = PaintToken(inner);
    for (int y = 0; y < over.h; ++y)
      for (int x = 0; x < over.w; ++x) {
        const int cx = x + t.innerX, cy = y + t.innerY;
        if (cx < 0 || cy < 0 || cx >= c.w || cy >= c.h) continue;
        const float* p = &over.px[(size_t(y) * over.w + x) * 4];
        // The inner pixel's alpha already holds its soft edge, so the coverage is 1; anything less
        // would fade it twice.
        c.Over(cx, cy, Color{p[0], p[1], p[2], p[3]}, 1);
      }
  }
  Pixels out{c.w, c.h, std::vector<uint8_t>(c.px.size())};
  // Bytes are made only after all blending, so rounding happens once; the alpha stays straight,
  // not multiplied into the colours.
  for (size_t i = 0; i < c.px.size(); ++i) out.rgba[i] = ToByte(c.px[i]);
  return out;
}

}  // namespace render
