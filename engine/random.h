#pragma once
// The one seedable random source. Its own generator and draws, so a seed gives the
// same numbers on every platform and standard library.
#include <array>
#include <cstdint>

namespace engine {

class Random {
 public:
  // Where the generator stands: what it draws next follows from this alone.
  using State = std::array<uint64_t, 4>;

  explicit Random(uint64_t seed = 1) { Seed(seed); }
  void Seed(uint64_t seed);
  State state() const { return {s_[0], s_[1], s_[2], s_[3]}; }
  // Goes on from a state another generator stood at (an all-zero state, which would only
  // ever draw zeros, is refused and changes nothing).
  void Restore(const State& state);
  uint64_t NextU64();
  // Whole number in [lo, hi); lo when hi <= lo.
  int Range(int lo, int hi);
  // Whole number in [lo, hi], both ends included; lo when hi < lo.
  int RangeInclusive(int lo, int hi);
  // Float in [lo, hi] (both ends possible, as a float range does); lo when hi <= lo.
  float Range(float lo, float hi);
  // Float in [0, 1).
  float Value();

 private:
  uint64_t s_[4];
};

}  // namespace engine
