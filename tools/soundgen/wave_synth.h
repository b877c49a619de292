#pragma once
// The few pieces the game's sounds are made of: tones with decays, noise, and the WAV
// file they end in. Plain arithmetic throughout (no library sine), so every machine
// writes the same bytes.
#include <cstdint>
#include <string>
#include <vector>

namespace soundgen {

constexpr int kRate = 22050;  // samples per second, mono

using Samples = std::vector<float>;  // -1..1

// sin(2 pi x) for any x, by range reduction and a polynomial.
float Sine(double turns);

// One note: the partials (multiples of `hz`, with their weights) under an envelope that
// rises in `attack` seconds and falls with the time constant `decaySeconds`.
struct Note {
  double hz;
  double seconds;
  std::vector<std::pair<double, float>> partials{{1.0, 1.0f}};
  double attack = 0.004;
  double decaySeconds = 0.2;
};

// Adds `note` into `into` from sample `at` on, scaled by `gain`; grows `into` as needed.
void AddNote(Samples& into, size_t at, const Note& note, float gain);
// Scratchy noise from a fixed seed, with a decay as for notes.
void AddNoise(Samples& into, size_t at, double seconds, double decaySeconds, float gain, uint32_t seed);
// A square-ish buzz whose pitch slides from `fromHz` to `toHz`.
void AddSlide(Samples& into, size_t at, double seconds, double fromHz, double toHz, float gain);
// A 16-bit mono PCM WAV file of the samples, clipped to -1..1.
std::string WavBytes(const Samples& samples);

size_t At(double seconds);

}  // namespace soundgen
