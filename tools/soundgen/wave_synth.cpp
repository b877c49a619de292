#include "tools/soundgen/wave_synth.h"

#include <algorithm>

namespace soundgen {

float Sine(double turns) {
  double x = turns - static_cast<double>(static_cast<int64_t>(turns));
  if (x < 0) x += 1;
  // Fold into a quarter turn: sin is odd about 1/2 and even about 1/4.
  double sign = 1;
  if (x > 0.5) {
    x -= 0.5;
    sign = -1;
  }
  if (x > 0.25) x = 0.5 - x;
  const double r = x * 6.283185307179586;
  const double r2 = r * r;
  // Taylor series to r^11: below 1e-7 off on a quarter turn.
  const double s = r * (1 - r2 / 6 * (1 - r2 / 20 * (1 - r2 / 42 * (1 - r2 / 72 * (1 - r2 / 110)))));
  return static_cast<float>(sign * s);
}

size_t At(double seconds) { return static_cast<size_t>(seconds * kRate); }

namespace {

Samples& Room(Samples& into, size_t end) {
  if (into.size() < end) into.resize(end, 0.0f);
  return into;
}

// The per-sample factor of a decay with time constant `seconds` (to about 37 % in it).
double PerSample(double seconds) { return 1.0 - 1.0 / (seconds * kRate); }

}  // namespace

void AddNote(Samples& into, size_t at, const Note& note, float gain) {
  const size_t length = At(note.seconds);
  Room(into, at + length);
  const double factor = PerSample(note.decaySeconds);
  double envelope = 1;
  const double attackSamples = std::max(1.0, note.attack * kRate);
  for (size_t i = 0; i < length; ++i) {
    const double t = static_cast<double>(i) / kRate;
    double v = 0;
    for (const auto& [multiple, weight] : note.partials) v += weight * Sine(note.hz * multiple * t);
    const double rise = std::min(1.0, static_cast<double>(i) / attackSamples);
    // The last 5 ms fade out so a note never ends in a click.
    const double tail = std::min(1.0, static_cast<double>(length - i) / (0.005 * kRate));
    into[at + i] += static_cast<float>(v * envelope * rise * tail * gain);
    envelope *= factor;
  }
}

void AddNoise(Samples& into, size_t at, double seconds, double decaySeconds, float gain, uint32_t seed) {
  const size_t length = At(seconds);
  Room(into, at + length);
  const double factor = PerSample(decaySeconds);
  double envelope = 1;
  uint32_t state = seed;
  float previous = 0;
  for (size_t i = 0; i < length; ++i) {
    state = state * 1664525u + 1013904223u;
    const float white = static_cast<float>(state >> 8) / static_cast<float>(1u << 24) * 2 - 1;
    // The difference of two samples keeps the high, scratchy part.
    into[at + i] += static_cast<float>((white - previous) * 0.5f * envelope * gain);
    previous = white;
    envelope *= factor;
  }
}

void AddSlide(Samples& into, size_t at, double seconds, double fromHz, double toHz, float gain) {
  const size_t length = At(seconds);
  Room(into, at + length);
  double phase = 0;
  for (size_t i = 0; i < length; ++i) {
    const double share = static_cast<double>(i) / static_cast<double>(length);
    phase += (fromHz + (toHz - fromHz) * share) / kRate;
    // Odd partials make the buzz; it fades over its whole length.
    const double v = Sine(phase) + Sine(3 * phase) / 3 + Sine(5 * phase) / 5;
    const double fade = std::min(1.0, (1 - share) * 4) * std::min(1.0, static_cast<double>(i) / (0.01 * kRate));
    into[at + i] += static_cast<float>(v * fade * gain);
  }
}

std::string WavBytes(const Samples& samples) {
  std::string wav;
  auto put32 = [&wav](uint32_t v) { for (int i = 0; i < 4; ++i) wav.push_back(static_cast<char>((v >> (8 * i)) & 0xff)); };
  auto put16 = [&wav](uint16_t v) { wav.push_back(static_cast<char>(v & 0xff)); wav.push_back(static_cast<char>(v >> 8)); };
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  wav += "RIFF";
  put32(36 + dataBytes);
  wav += "WAVEfmt ";
  put32(16);
  put16(1);  // PCM
  put16(1);  // mono
  put32(kRate);
  put32(kRate * 2);
  put16(2);
  put16(16);
  wav += "data";
  put32(dataBytes);
  for (float s : samples) {
    const float clipped = std::clamp(s, -1.0f, 1.0f);
    put16(static_cast<uint16_t>(static_cast<int16_t>(clipped * 32000.0f)));
  }
  return wav;
}

}  // namespace soundgen
