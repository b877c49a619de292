#include "engine/random.h"

#include <algorithm>

namespace engine {

namespace {

uint64_t SplitMix64(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

// A whole number in [0, span) for 1 <= span <= 2^32, without modulo bias
// (Lemire's multiply-and-reject).
uint32_t Below(Random& random, uint64_t span) {
  if (span > 0xFFFFFFFFull) return static_cast<uint32_t>(random.NextU64() >> 32);
  const uint32_t n = static_cast<uint32_t>(span);
  uint64_t m = (random.NextU64() >> 32) * n;
  uint32_t low = static_cast<uint32_t>(m);
  if (low < n) {
    const uint32_t threshold = static_cast<uint32_t>(-n) % n;
    while (low < threshold) {
      m = (random.NextU64() >> 32) * n;
      low = static_cast<uint32_t>(m);
    }
  }
  return static_cast<uint32_t>(m >> 32);
}

int Offset(int lo, uint32_t offset) {
  return static_cast<int>(static_cast<int64_t>(lo) + offset);
}

}  // namespace

void Random::Restore(const State& state) {
  if (state == State{}) return;
  for (size_t i = 0; i < state.size(); ++i) s_[i] = state[i];
}

void Random::Seed(uint64_t seed) {
  // splitmix64 spreads any seed (0 included) into a state that is never all zero.
  for (auto& word : s_) word = SplitMix64(seed);
}

uint64_t Random::NextU64() {
  const uint64_t result = RotateLeft(s_[1] * 5, 7) * 9;
  const uint64_t t = s_[1] << 17;
  s_[2] ^= s_[0];
  s_[3] ^= s_[1];
  s_[1] ^= s_[2];
  s_[0] ^= s_[3];
  s_[2] ^= t;
  s_[3] = RotateLeft(s_[3], 45);
  return result;
}

int Random::Range(int lo, int hi) {
  if (hi <= lo) return lo;
  return Offset(lo, Below(*this, static_cast<uint64_t>(static_cast<int64_t>(hi) - lo)));
}

int Random::RangeInclusive(int lo, int hi) {
  if (hi < lo) return lo;
  return Offset(lo, Below(*this, static_cast<uint64_t>(static_cast<int64_t>(hi) - lo) + 1));
}

float Random::Range(float lo, float hi) {
  if (!(hi > lo)) return lo;
  // In double, so that even the widest float range neither overflows nor rounds past hi.
  const double value = lo + static_cast<double>(Value()) * (static_cast<double>(hi) - lo);
  return std::min(static_cast<float>(value), hi);
}

float Random::Value() {
  // The top 24 bits fill a float's mantissa exactly: multiples of 2^-24 below 1.
  return static_cast<float>(NextU64() >> 40) * (1.0f / 16777216.0f);
}

}  // namespace engine
