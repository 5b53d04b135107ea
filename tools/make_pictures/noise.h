// Deterministic randomness for the demo pictures: a small fixed-seed
// generator and smooth value noise, the same on every run and machine.
#pragma once

#include <cstdint>

class Random {
 public:
  explicit Random(uint64_t seed) : state_(seed) {}
  uint32_t Next();
  // Uniform in [0, 1).
  float Unit();
  // Uniform in [low, high).
  float Between(float low, float high);
  // Uniform in 0 ... count - 1.
  int Below(int count);

 private:
  uint64_t state_;
};

// Smooth noise in [0, 1] on a unit lattice; seed picks the pattern.
float ValueNoise(float x, float y, uint32_t seed);
// Octaves of ValueNoise, each twice as fine and gain times as strong,
// normalised to [0, 1].
float FractalNoise(float x, float y, int octaves, float gain, uint32_t seed);
