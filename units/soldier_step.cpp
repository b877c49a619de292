#include "units/soldier_step.h"

float RouteRemainderAfresh(float a, float b, int32_t& quotient) {
  // A clock beyond 2^24 divisors, a negative one or a divisor that is no positive number
  // take the long way.
  const double wa = a, wb = b;
  if (!(a >= 0 && b > 0 && wa < wb * 16777216.0) || !std::isfinite(b)) return std::fmod(a, b);
  // Outside [0, b) the difference may be rounded, but its sign still tells which way the
  // quotient is off.
  quotient = static_cast<int32_t>(wa / wb);
  double rest = wa - static_cast<double>(quotient) * wb;
  while (rest < 0) rest = wa - static_cast<double>(--quotient) * wb;
  while (rest >= wb) rest = wa - static_cast<double>(++quotient) * wb;
  return static_cast<float>(rest);
}
