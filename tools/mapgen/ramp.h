#pragma once
// How the level plans ramp a figure from a chapter's first level to its last.
#include <cmath>

inline double Lerp(double from, double to, double t) { return from + (to - from) * t; }
inline int Step(double from, double to, double t) { return static_cast<int>(std::lround(Lerp(from, to, t))); }
// Header figures are kept to tenths so the files read as a designer would write them.
inline double Tenths(double value) { return std::round(value * 10) / 10; }
