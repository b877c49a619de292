#pragma once
// The arithmetic of a soldier's step, done the short way wherever that gives the very same
// bits as the long one: the battles depend on every bit of every position. Inline: a Vec3
// handed across a call goes through memory in pieces, which costs more than the work here.
#include <cmath>
#include <cstdint>
#include <cstring>

#include "engine/game_object.h"
#include "engine/math.h"

// The bits of a float (std::bit_cast is missing from the web build's library).
inline uint32_t FloatBits(float f) {
  uint32_t bits;
  std::memcpy(&bits, &f, sizeof bits);
  return bits;
}

// Whether a world transform only moves points: no turn at all (zeros of either sign count
// as a turn, since they decide the signs of zero results) and every scale exactly 1. Forts
// stand like that; their shake moves a child of theirs, never the fort itself.
inline bool OnlyMoves(const engine::WorldTransform& world) {
  const engine::Quat& q = world.rotation;
  return q.w == 1 && FloatBits(q.x) == 0 && FloatBits(q.y) == 0 &&
         FloatBits(q.z) == 0 && world.scale == engine::Vec3{1, 1, 1};
}

// Whether turning `v` by no angle gives `v` itself, bit for bit. Quat::Rotate adds to v two
// cross products with the turn's (x, y, z); for no turn those are zeros, and adding a zero
// changes nothing but a -0 component (to +0 or not, by the zeros' signs) or no number. So
// under an object whose world transform only moves points to `position`, the local point of
// `world` is world - position whenever this holds for that difference (1 / 1 is 1 on every
// axis): what WorldInverse::Apply gives, without turning anything.
inline bool TurnLeavesAsIs(engine::Vec3 v) {
  auto negativeZero = [](float f) { return FloatBits(f) == 0x80000000u; };
  return engine::Finite(v) && !negativeZero(v.x) && !negativeZero(v.y) && !negativeZero(v.z);
}

// std::fmod(a, b), bit for bit, without its long division where a route's clock can do
// without: `quotient` is a guess at the whole number of times b goes into a (for a route's
// clock the number of the step walked), set right where it is wrong. A good guess costs
// one product and two tests.
float RouteRemainderAfresh(float a, float b, int32_t& quotient);
inline float RouteRemainder(float a, float b, int32_t& quotient) {
  // With the quotient below 2^25 the product is exact in double, and so is the difference
  // whenever it lands in [0, b): that is a - quotient * b, exactly fmod's value, which a
  // float holds.
  const double wa = a, wb = b;
  const double rest = wa - static_cast<double>(quotient) * wb;
  if (a >= 0 && rest >= 0 && rest < wb && wa < wb * 16777216.0 && std::isfinite(b)) return static_cast<float>(rest);
  return RouteRemainderAfresh(a, b, quotient);
}
