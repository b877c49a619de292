#include "render/supply_art.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

using engine::Color;

constexpr Color kNone{0, 0, 0, 0};
constexpr Color kInk{0.14f, 0.13f, 0.16f, 1};
constexpr Color kWhite{0.97f, 0.97f, 0.95f, 1};
constexpr Color kSilver{0.76f, 0.78f, 0.82f, 1};
constexpr Color kGold{0.96f, 0.76f, 0.2f, 1};
constexpr float kRim = 0.05f;  // outline thickness, in picture half-widths

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

// Signed distances, negative inside: a rounded box centred at (cx, cy), a circle, a segment's
// neighbourhood.
float Box(float x, float y, float cx, float cy, float hw, float hh, float r = 0) {
  const float qx = std::fabs(x - cx) - (hw - r), qy = std::fabs(y - cy) - (hh - r);
  return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}
float Circle(float x, float y, float cx, float cy, float r) { return Length(x - cx, y - cy) - r; }
float Stroke(float x, float y, float ax, float ay, float bx, float by, float halfWidth) {
  const float dx = bx - ax, dy = by - ay;
  const float t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return Length(x - (ax + dx * t), y - (ay + dy * t)) - halfWidth;
}
// A five-pointed star of outer radius r pointing up, its inner corners at `inner` × r.
float Star(float x, float y, float cx, float cy, float r, float inner) {
  const float k1x = 0.809017f, k1y = -0.587785f;
  float px = std::fabs(x - cx), py = cy - y;  // y up from here on
  const auto reflect = [&](float kx, float ky) {
    const float d = 2 * std::max(px * kx + py * ky, 0.0f);
    px -= d * kx, py -= d * ky;
  };
  reflect(k1x, k1y);
  reflect(-k1x, k1y);
  px = std::fabs(px);
  py -= r;
  const float bax = inner * -k1y, bay = inner * k1x - 1;
  const float h = std::clamp((px * bax + py * bay) / (bax * bax + bay * bay), 0.0f, r);
  const float side = py * bax - px * bay;
  return Length(px - bax * h, py - bay * h) * (side > 0 ? 1.0f : -1.0f);
}

// (x, y) turned by `degrees` counter-clockwise on the y-down picture: a shape drawn along x
// in the turned frame lies at that angle.
struct Turned {
  float x, y;
};
Turned Turn(float u, float v, float degrees) {
  const float a = degrees * 0.01745329f, c = std::cos(a), s = std::sin(a);
  return {u * c - v * s, u * s + v * c};
}

// Shapes painted one over the other, each with an ink rim unless asked otherwise.
struct Layers {
  Color color = kNone;
  void Put(float distance, Color fill, float rim = kRim) {
    if (distance < 0) color = distance > -rim ? kInk : fill;
  }
};

constexpr Color kPaper{0.99f, 0.97f, 0.91f, 1};

// The card a supply lies on, its edge a shade of brown.
Color Card(float u, float v, Color paper = kPaper) {
  const float d = Box(u, v, 0, 0, 0.94f, 0.94f, 0.22f);
  if (d >= 0) return kNone;
  return d > -kRim ? Color{0.72f, 0.65f, 0.52f, 1} : paper;
}

// An empty slot: a greyer card with a dashed edge inside it.
Color EmptySlot(float u, float v) {
  const Color card = Card(u, v, {0.92f, 0.91f, 0.87f, 1});
  const float along = std::fabs(u) > std::fabs(v) ? v : u;
  if (card.a > 0 && std::fabs(Box(u, v, 0, 0, 0.7f, 0.7f, 0.16f)) < 0.03f && std::fmod(along + 2, 0.24f) < 0.14f)
    return {0.6f, 0.58f, 0.54f, 1};
  return card;
}

void Pencil(Layers& l, float u, float v) {
  const Turned p = Turn(u, v, -45);  // lower left to upper right
  const float w = 0.16f;
  l.Put(Box(p.x, p.y, -0.05f, 0, 0.42f, w), {0.98f, 0.8f, 0.2f, 1});
  if (l.color.a > 0 && std::fabs(p.y) < 0.035f && std::fabs(p.x + 0.05f) < 0.37f) l.color = {0.88f, 0.64f, 0.1f, 1};
  l.Put(Box(p.x, p.y, -0.53f, 0, 0.07f, w + 0.01f), kSilver);
  l.Put(Box(p.x, p.y, -0.7f, 0, 0.11f, w, 0.06f), {0.95f, 0.55f, 0.6f, 1});
  const float cone = std::max(0.37f - p.x, (std::fabs(p.y) - w * (0.8f - p.x) / 0.43f) * 0.93f);
  l.Put(cone, {0.93f, 0.78f, 0.58f, 1});
  if (cone < -kRim && p.x > 0.66f) l.color = {0.25f, 0.25f, 0.28f, 1};
}

void CorrectionTape(Layers& l, float u, float v) {
  l.Put(Box(u, v, 0.62f, 0.28f, 0.2f, 0.08f, 0.04f), {0.22f, 0.4f, 0.72f, 1});
  l.Put(Box(u, v, -0.08f, 0.02f, 0.64f, 0.5f, 0.42f), {0.45f, 0.7f, 0.92f, 1});
  l.Put(Circle(u, v, -0.12f, 0.02f, 0.34f), kWhite);
  l.Put(Circle(u, v, -0.12f, 0.02f, 0.11f), {0.62f, 0.64f, 0.68f, 1});
  l.Put(Box(u, v, 0.5f, 0.38f, 0.32f, 0.035f), kWhite, 0.02f);
}

void CorrectionFluid(Layers& l, float u, float v) {
  l.Put(Box(u, v, 0, -0.56f, 0.22f, 0.22f, 0.07f), {0.2f, 0.3f, 0.62f, 1});
  l.Put(Box(u, v, 0, -0.3f, 0.3f, 0.07f, 0.02f), {0.32f, 0.42f, 0.72f, 1});
  l.Put(Box(u, v, 0, 0.3f, 0.46f, 0.56f, 0.2f), kWhite);
  l.Put(Box(u, v, 0, 0.32f, 0.41f, 0.22f), {0.3f, 0.66f, 0.46f, 1}, 0);
  l.Put(Circle(u, v, 0, 0.34f, 0.1f), kWhite, 0.03f);
}

// A sharpener block with a pencil pushed into its hole from the side.
void Sharpener(Layers& l, float u, float v) {
  l.Put(Box(u, v, 0.2f, 0.1f, 0.6f, 0.44f, 0.14f), {0.86f, 0.26f, 0.24f, 1});
  l.Put(Circle(u, v, -0.08f, 0.12f, 0.21f), {0.22f, 0.16f, 0.15f, 1});
  l.Put(Box(u, v, 0.46f, -0.1f, 0.24f, 0.15f, 0.03f), kSilver);
  l.Put(Circle(u, v, 0.46f, -0.1f, 0.055f), {0.45f, 0.47f, 0.52f, 1}, 0.02f);
  l.Put(Box(u, v, -0.52f, 0.12f, 0.44f, 0.12f), {0.98f, 0.8f, 0.2f, 1});
  l.Put(Box(u, v, -0.86f, 0.12f, 0.1f, 0.13f, 0.05f), {0.95f, 0.55f, 0.6f, 1});
}

void Eraser(Layers& l, float u, float v) {
  const Turned p = Turn(u, v, -20);
  l.Put(Box(p.x, p.y, 0, 0, 0.74f, 0.36f, 0.14f), {0.98f, 0.88f, 0.88f, 1});
  l.Put(Box(p.x, p.y, 0.2f, 0, 0.4f, 0.38f, 0.02f), {0.2f, 0.45f, 0.86f, 1});
  l.Put(Box(p.x, p.y, 0.2f, 0, 0.06f, 0.33f), kWhite, 0);
}

void Ruler(Layers& l, float u, float v) {
  const Turned p = Turn(u, v, -30);
  l.Put(Box(p.x, p.y, 0, 0, 0.92f, 0.22f, 0.04f), {0.72f, 0.9f, 0.94f, 1});
  if (l.color.a <= 0 || Box(p.x, p.y, 0, 0, 0.92f, 0.22f, 0.04f) > -kRim) return;
  // Ticks along the lower edge, every second one longer.
  const float step = 0.15f, at = p.x + 0.75f;
  const int tick = static_cast<int>(std::lround(at / step));
  const float length = tick % 2 == 0 ? 0.16f : 0.09f;
  if (tick >= 0 && tick <= 10 && std::fabs(at - static_cast<float>(tick) * step) < 0.022f && p.y > 0.22f - length)
    l.color = kInk;
}

void GlueStick(Layers& l, float u, float v) {
  l.Put(Box(u, v, 0, -0.58f, 0.22f, 0.2f, 0.12f), {0.98f, 0.97f, 0.9f, 1});
  l.Put(Box(u, v, 0, -0.38f, 0.3f, 0.05f), {0.45f, 0.25f, 0.62f, 1});
  l.Put(Box(u, v, 0, 0.28f, 0.3f, 0.62f, 0.1f), {0.62f, 0.38f, 0.82f, 1});
  l.Put(Box(u, v, 0, 0.32f, 0.25f, 0.2f), {0.98f, 0.82f, 0.25f, 1}, 0);
}

void Stapler(Layers& l, float u, float v) {
  l.Put(Box(u, v, 0, 0.5f, 0.82f, 0.11f, 0.06f), {0.3f, 0.3f, 0.34f, 1});
  const Turned arm = Turn(u - 0.72f, v - 0.32f, 8);  // the arm turns about the hinge at the back
  l.Put(Box(arm.x, arm.y, -0.12f, -0.2f, 0.1f, 0.07f, 0.02f), kSilver);
  l.Put(Box(arm.x, arm.y, -0.7f, -0.12f, 0.76f, 0.17f, 0.14f), {0.86f, 0.22f, 0.26f, 1});
  l.Put(Box(arm.x, arm.y, -1.44f, -0.02f, 0.07f, 0.07f, 0.02f), kSilver);
  l.Put(Circle(u, v, 0.72f, 0.32f, 0.13f), {0.55f, 0.56f, 0.6f, 1});
}

void DocumentBag(Layers& l, float u, float v) {
  const Color kraft{0.86f, 0.68f, 0.44f, 1};
  l.Put(Box(u, v, 0, 0.12f, 0.82f, 0.62f, 0.06f), kraft);
  // The flap: a triangle from the top edge down to the middle.
  const float flap = std::max(-0.5f - v, (v - (0.12f - 0.75f * std::fabs(u))) * 0.8f);
  if (Box(u, v, 0, 0.12f, 0.82f, 0.62f, 0.06f) < -kRim) l.Put(flap, {0.74f, 0.55f, 0.33f, 1}, 0.035f);
  l.Put(Stroke(u, v, 0, 0.14f, 0.36f, 0.42f, 0.022f), kInk, 0);
  l.Put(Circle(u, v, 0, 0.14f, 0.1f), {0.7f, 0.22f, 0.18f, 1}, 0.03f);
  l.Put(Circle(u, v, 0.36f, 0.42f, 0.07f), {0.7f, 0.22f, 0.18f, 1}, 0.03f);
}

void PenRefills(Layers& l, float u, float v) {
  const Turned p = Turn(u, v, -45);
  const Color inks[3] = {{0.18f, 0.3f, 0.85f, 1}, {0.85f, 0.2f, 0.22f, 1}, {0.15f, 0.15f, 0.18f, 1}};
  for (int k = 0; k < 3; ++k) {
    const float y = p.y - 0.24f * static_cast<float>(k - 1);
    l.Put(Box(p.x, y, -0.12f, 0, 0.7f, 0.075f, 0.05f), {0.9f, 0.92f, 0.95f, 1}, 0.035f);
    l.Put(Box(p.x, y, -0.3f, 0, 0.48f, 0.035f), inks[k], 0);
    const float tip = std::max(0.58f - p.x, (std::fabs(y) - 0.075f * (0.86f - p.x) / 0.28f) * 0.97f);
    l.Put(tip, kSilver, 0.03f);
  }
}

// A stack of flat coins and one standing coin with a square hole in front.
Color Coins(float u, float v) {
  Layers l;
  for (int k = 0; k < 4; ++k) {
    const float cy = 0.62f - 0.17f * static_cast<float>(k);
    l.Put(Box(u, v, -0.3f, cy + 0.05f, 0.56f, 0.05f), {0.82f, 0.6f, 0.12f, 1}, 0.035f);
    l.Put(Length((u + 0.3f) / 0.56f, (v - cy) / 0.22f) - 1, kGold, 0.12f);
  }
  l.Put(Circle(u, v, 0.42f, 0.3f, 0.5f), kGold);
  l.Put(std::fabs(Circle(u, v, 0.42f, 0.3f, 0.34f)) - 0.025f, {0.8f, 0.56f, 0.1f, 1}, 0);
  l.Put(Box(u, v, 0.42f, 0.3f, 0.1f, 0.1f), kPaper, 0.03f);
  l.Put(Circle(u, v, 0.22f, 0.04f, 0.06f), {1, 0.96f, 0.75f, 1}, 0);
  return l.color;
}

// An open book with a gold star over it.
Color StudyPoints(float u, float v) {
  Layers l;
  l.Put(Box(u, v, 0, 0.52f, 0.92f, 0.34f, 0.08f), {0.28f, 0.55f, 0.42f, 1});
  for (float side : {-1.0f, 1.0f}) {
    l.Put(Box(u, v, side * 0.43f, 0.46f, 0.42f, 0.3f, 0.05f), kWhite, 0.035f);
    for (int line = 0; line < 3; ++line)
      l.Put(Box(u, v, side * 0.43f, 0.34f + 0.12f * static_cast<float>(line), 0.3f, 0.012f), {0.62f, 0.64f, 0.7f, 1}, 0);
  }
  l.Put(Star(u, v, 0, -0.36f, 0.6f, 0.45f), kGold);
  return l.color;
}

// Kind n's supply, painted over the card.
Color Supply(int kind, float u, float v) {
  Layers l;
  l.color = Card(u, v);
  if (l.color.a <= 0) return l.color;
  const float x = u * 1.12f, y = v * 1.12f;  // the supply keeps clear of the card's edge
  switch (kind) {
    case 1: Pencil(l, x, y); break;
    case 2: CorrectionTape(l, x, y); break;
    case 3: CorrectionFluid(l, x, y); break;
    case 4: Sharpener(l, x, y); break;
    case 5: Eraser(l, x, y); break;
    case 6: Ruler(l, x, y); break;
    case 7: GlueStick(l, x, y); break;
    case 8: Stapler(l, x, y); break;
    case 9: DocumentBag(l, x, y); break;
    default: PenRefills(l, x, y); break;
  }
  return l.color;
}

}  // namespace

engine::Color SupplyArtAt(int art, float u, float v) {
  if (art == kSupplyEmptySlot) return EmptySlot(u, v);
  if (art >= 1 && art <= kSupplyKinds) return Supply(art, u, v);
  if (art == kSupplyCoins) return Coins(u, v);
  if (art == kSupplyStudyPoints) return StudyPoints(u, v);
  return kNone;
}

}  // namespace render
