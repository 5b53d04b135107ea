/*
 * Hands out repeatable random numbers in two ways. Random steps a 64-bit state on each call, so
 * its results depend on call order, while the noise functions keep no state and hash lattice
 * coordinates with a seed. FractalNoise sums ValueNoise octaves, which blend four Lattice corners.
 */
#include "tools/make_pictures/noise.h"

#include <cmath>

uint32_t Random::Next() {
  // SplitMix64.
  state_ += 0x9E3779B97F4A7C15ull;
  uint64_t z = state_;
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return static_cast<uint32_t>((z ^ (z >> 31)) >> 32);
}

// A float holds 24 bits exactly, so the largest result is 16777215/16777216 and never rounds up to
// 1.
float Random::Unit() { return (Next() >> 8) / 16777216.0f; }
float Random::Between(float low, float high) { return low + (high - low) * Unit(); }
int Random::Below(int count) { return static_cast<int>(Unit() * count); }

namespace {

float Lattice(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8DA6B343u ^ static_cast<uint32_t>(y) * 0xD8163841u ^
               seed * 0xCB1AB31Fu;
  h ^= h >> 13;
  h *= 0x5BD1E995u;
  h ^= h >> 15;
  return (h & 0xFFFFFF) / 16777215.0f;
}

float Fade(float t) { return t * t * (3 - 2 * t); }

}  // namespace

float ValueNoise(float x, float y, uint32_t seed) {
  // Floor, unlike a plain cast, keeps cells even below zero: -0.25 lies in cell -1 at 0.75.
  int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  float fx = Fade(x - x0), fy = Fade(y - y0);
  float top = Lattice(x0, y0, seed) + (Lattice(x0 + 1, y0, seed) - Lattice(x0, y0, seed)) * fx;
  float bottom =
      Lattice(x0, y0 + 1, seed) + (Lattice(x0 + 1, y0 + 1, seed) - Lattice(x0, y0 + 1, seed)) * fx;
  return top + (bottom - top) * fy;
}

float FractalNoise(float x, float y, int octaves, float gain, uint32_t seed) {
  float sum = 0, weight = 1, total = 0;
  for (int i = 0; i < octaves; ++i) {
    sum += weight * ValueNoise(x, y, seed + 101u * i);
    total += weight;
    weight *= gain;
    x *= 2;
    y *= 2;
  }
  return sum / total;
}
