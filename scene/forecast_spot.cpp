#include "scene/forecast_spot.h"

#include <cmath>

namespace {
constexpr float kBeside = 56;       // reference pixels: the first ring round the arrow's middle
constexpr float kRingStep = 28;     // and each ring after it
constexpr float kFarthest = 560;    // farther off, a forecast no longer reads as the arrow's
constexpr int kSpotsPerRing = 16;

bool Inside(const SpotBox& spot, engine::Vec2 screenHalf) {
  return std::fabs(spot.centre.x) + spot.half.x <= screenHalf.x && std::fabs(spot.centre.y) + spot.half.y <= screenHalf.y;
}
}  // namespace

bool SpotBox::Overlaps(const SpotBox& o) const {
  return std::fabs(centre.x - o.centre.x) < half.x + o.half.x && std::fabs(centre.y - o.centre.y) < half.y + o.half.y;
}

engine::Vec2 ForecastSpot(engine::Vec2 from, engine::Vec2 to, engine::Vec2 half, const std::vector<SpotBox>& taken,
                          engine::Vec2 screenHalf) {
  const engine::Vec2 middle = (from + to) * 0.5f;
  const engine::Vec2 first = middle + engine::Vec2{0, kBeside};
  auto free = [&](engine::Vec2 centre) {
    const SpotBox spot{centre, half};
    if (!Inside(spot, screenHalf)) return false;
    for (const SpotBox& box : taken)
      if (spot.Overlaps(box)) return false;
    return true;
  };
  if (free(first)) return first;
  // Rings round the middle, nearest first; on each ring, starting below it as the first spot.
  const float pi = std::acos(-1.0f);
  for (float radius = kBeside; radius <= kFarthest; radius += kRingStep)
    for (int k = 0; k < kSpotsPerRing; ++k) {
      const float turn = (k % 2 ? -1.0f : 1.0f) * float((k + 1) / 2) * 2 * pi / kSpotsPerRing;
      const engine::Vec2 centre = middle + engine::Vec2{std::sin(turn), std::cos(turn)} * radius;
      if (free(centre)) return centre;
    }
  return first;
}
