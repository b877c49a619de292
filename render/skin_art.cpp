#include "render/skin_art.h"

#include <algorithm>
#include <cmath>

namespace render {
namespace {

using engine::Color;

constexpr Color kNone{0, 0, 0, 0};
constexpr Color kInk{0.12f, 0.12f, 0.16f, 1};
constexpr Color kWhite{0.97f, 0.97f, 0.95f, 1};
constexpr float kPi = 3.14159265f;

float Length(float u, float v) { return std::sqrt(u * u + v * v); }

// Distance from (u, v) to the segment (ax, ay)-(bx, by).
float SegmentDistance(float u, float v, float ax, float ay, float bx, float by) {
  const float dx = bx - ax, dy = by - ay;
  const float t = std::clamp(((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy), 0.0f, 1.0f);
  return Length(u - (ax + dx * t), v - (ay + dy * t));
}

// A disc lit from the upper left.
Color Ball(float u, float v) {
  const float r = Length(u, v);
  if (r > 0.92f) return r > 1 ? kNone : kInk;
  const float light = std::clamp(1.0f - 0.55f * Length(u + 0.35f, v + 0.35f), 0.35f, 1.0f);
  return {0.95f * light, 0.55f * light, 0.2f * light, 1};
}

// White with a black pentagon in the middle and black patches around the rim.
Color Football(float u, float v) {
  const float r = Length(u, v);
  if (r > 1) return kNone;
  if (r > 0.9f) return kInk;
  const float angle = std::atan2(v, u) + kPi / 2;
  // A regular pentagon of circumradius 0.34, pointing up.
  const float sector = 2 * kPi / 5;
  const float inSector = std::fmod(angle + 10 * kPi + sector / 2, sector) - sector / 2;
  if (r * std::cos(inSector) < 0.34f * std::cos(sector / 2)) return kInk;
  // Five patches at the rim, between the pentagon's corners.
  for (int k = 0; k < 5; ++k) {
    const float a = sector * (static_cast<float>(k) + 0.5f) - kPi / 2;
    if (Length(u - 0.82f * std::cos(a), v - 0.82f * std::sin(a)) < 0.24f) return kInk;
  }
  return kWhite;
}

// A conical flask: a neck on top, a wide base, green liquid in its lower half with bubbles.
Color Beaker(float u, float v) {
  const float neck = 0.2f;
  if (v < -0.95f || v > 0.92f) return kNone;
  float half = v < -0.35f ? neck : neck + (v + 0.35f) / 1.27f * 0.72f;
  if (v < -0.85f) half = neck + 0.1f;  // the lip
  const float edge = half - std::fabs(u);
  if (edge < 0) return kNone;
  if (edge < 0.09f || v > 0.83f) return kInk;
  if (v > 0.2f) {
    if (Length(u + 0.2f, v - 0.5f) < 0.09f || Length(u - 0.18f, v - 0.35f) < 0.06f) return {0.8f, 1, 0.85f, 1};
    return {0.25f, 0.8f, 0.4f, 1};
  }
  return {0.85f, 0.93f, 0.98f, 1};
}

// An eighth note: a tilted head, a stem and a flag.
Color Note(float u, float v) {
  const Color body{0.2f, 0.3f, 0.85f, 1};
  const float hu = (u + 0.3f) * 0.85f + (v - 0.55f) * 0.5f, hv = -(u + 0.3f) * 0.5f + (v - 0.55f) * 0.85f;
  if (Length(hu / 0.36f, hv / 0.25f) < 1) return body;
  if (u > -0.03f && u < 0.1f && v > -0.9f && v < 0.55f) return body;
  const float flag = SegmentDistance(u, v, 0.05f, -0.85f, 0.55f, -0.25f);
  if (flag < 0.11f) return body;
  return kNone;
}

// The letter pi: a bar on top, a straight left leg and a curled right leg.
Color Pi(float u, float v) {
  const Color body{0.75f, 0.15f, 0.2f, 1};
  if (SegmentDistance(u, v, -0.8f, -0.55f, 0.8f, -0.62f) < 0.13f) return body;
  if (SegmentDistance(u, v, -0.32f, -0.55f, -0.45f, 0.8f) < 0.12f) return body;
  if (SegmentDistance(u, v, 0.3f, -0.55f, 0.32f, 0.6f) < 0.12f) return body;
  if (SegmentDistance(u, v, 0.32f, 0.6f, 0.6f, 0.75f) < 0.11f) return body;
  return kNone;
}

// Two strands winding round each other, with rungs between them.
Color Dna(float u, float v) {
  const float phase = v * kPi * 1.5f;
  const float a = 0.55f * std::sin(phase), b = -a;
  const bool front = std::cos(phase) > 0;
  const float da = std::fabs(u - a), db = std::fabs(u - b);
  const Color strandA{0.85f, 0.3f, 0.55f, 1}, strandB{0.2f, 0.55f, 0.9f, 1};
  if (std::fabs(v) > 0.95f) return kNone;
  if (front ? da < 0.13f : db < 0.13f) return front ? strandA : strandB;
  if (front ? db < 0.13f : da < 0.13f) return front ? strandB : strandA;
  const float rung = std::fmod(v + 2.0f, 0.25f);
  if (rung < 0.07f && std::fabs(u) < std::fabs(a)) return {0.95f, 0.8f, 0.3f, 1};
  return kNone;
}

// A syringe lying from the lower left to the upper right: plunger, barrel with a dose, needle.
Color Syringe(float u, float v) {
  // Turned so the syringe lies along s, with t across it.
  const float s = (u - v) * 0.7071f, t = (u + v) * 0.7071f;
  if (std::fabs(t) < 0.04f && s > 0.55f && s < 1.2f) return {0.6f, 0.62f, 0.66f, 1};  // needle
  if (std::fabs(t) < 0.1f && s > 0.45f && s <= 0.55f) return kInk;                     // hub
  if (std::fabs(t) < 0.26f && s > -0.55f && s <= 0.45f) {
    if (std::fabs(t) > 0.19f) return kInk;
    if (s > 0.05f) return {0.9f, 0.25f, 0.3f, 1};  // the dose
    return {0.85f, 0.93f, 0.98f, 1};
  }
  if (std::fabs(t) < 0.06f && s > -0.95f && s <= -0.55f) return kInk;  // rod
  if (std::fabs(t) < 0.3f && s > -1.05f && s <= -0.95f) return kInk;   // thumb rest
  return kNone;
}

}  // namespace

engine::Color SkinArtAt(int skin, float u, float v) {
  switch (skin) {
    case 0: return Ball(u, v);
    case 1: return Football(u, v);
    case 2: return Beaker(u, v);
    case 3: return Note(u, v);
    case 4: return Pi(u, v);
    case 5: return Dna(u, v);
    case 6: return Syringe(u, v);
    default: return kNone;
  }
}

}  // namespace render
