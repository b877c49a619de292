#pragma once
// How the level plans ramp a figure from a chapter's first level to its last.
#include <cmath>

#include "tools/mapgen/level_plan.h"

inline double Lerp(double from, double to, double t) { return from + (to - from) * t; }
inline int Step(double from, double to, double t) { return static_cast<int>(std::lround(Lerp(from, to, t))); }
// Header figures are kept to tenths so the files read as a designer would write them.
inline double Tenths(double value) { return std::round(value * 10) / 10; }

// A figure at a chapter's first level and at its last.
struct RampEnds {
  double first = 0, last = 0;
};

// A chapter's board and header figures from its first level to its last; who the
// enemies are is each chapter's own.
struct ChapterRamp {
  RampEnds width, height, neutralForts;
  int tilesMin = 0;
  RampEnds tilesMax, wallShare;
  RampEnds growth[3], limit[3];  // player, neutral, enemy
};

// The chapter's figures `t` of the way from its first level (0) to its last (1): sizes
// and counts in whole cells and forts, growth in tenths, limits in whole troops.
inline void ApplyRamp(const ChapterRamp& ramp, double t, LevelPlan& plan) {
  auto step = [t](RampEnds e) { return Step(e.first, e.last, t); };
  auto tenths = [t](RampEnds e) { return Tenths(Lerp(e.first, e.last, t)); };
  auto whole = [t](RampEnds e) { return std::round(Lerp(e.first, e.last, t)); };
  plan.width = step(ramp.width);
  plan.height = step(ramp.height);
  plan.neutralForts = step(ramp.neutralForts);
  plan.tilesMin = ramp.tilesMin;
  plan.tilesMax = step(ramp.tilesMax);
  plan.wallShare = Lerp(ramp.wallShare.first, ramp.wallShare.last, t);
  plan.growth = {tenths(ramp.growth[0]), tenths(ramp.growth[1]), tenths(ramp.growth[2])};
  plan.limit = {whole(ramp.limit[0]), whole(ramp.limit[1]), whole(ramp.limit[2])};
}
