#pragma once
// Where an arrow's forecast goes: beside the arrow, on a spot that covers none of the
// board's labels (a fort's count, name or skill) nor another forecast.
#include <vector>

#include "engine/math.h"

// A rectangle by its centre and half extents, in reference pixels.
struct SpotBox {
  engine::Vec2 centre, half;
  bool Overlaps(const SpotBox& o) const;
};

// The free spot nearest the arrow's middle, on the screen and a few cells at most away
// (`from` and `to` are the arrow's ends, `half` the forecast's half extents, `screenHalf`
// the screen's, all measured from the screen's centre); with none free, just below the
// middle.
engine::Vec2 ForecastSpot(engine::Vec2 from, engine::Vec2 to, engine::Vec2 half, const std::vector<SpotBox>& taken,
                          engine::Vec2 screenHalf);
