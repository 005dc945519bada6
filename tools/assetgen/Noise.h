// Seeded, platform-independent randomness: every "random" look and sound of
// the generator comes from here, so two runs write the same bytes.
#pragma once

#include <cstdint>

#include "Canvas.h"

namespace assetgen {

uint32_t Hash(int32_t x, int32_t y, int32_t z, uint32_t seed);
// Hash mapped to [0, 1).
float HashUnit(int32_t x, int32_t y, int32_t z, uint32_t seed);

// SplitMix64: a small sequential generator for scattering things.
class Rng {
 public:
  explicit Rng(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  float Unit();                       // [0, 1)
  float Range(float lo, float hi);    // [lo, hi)
  float Signed() { return Range(-1, 1); }

 private:
  uint64_t state_;
};

// Value noise in [-1, 1]. With period > 0 the lattice wraps every `period`
// units, so a texture sampling x in [0, period) tiles seamlessly.
float Noise2(float x, float y, uint32_t seed, int periodX = 0, int periodY = 0);
// Fractal sum of octaves, roughly in [-1, 1]; each octave doubles the period.
float Fbm2(float x, float y, uint32_t seed, int octaves, int periodX = 0, int periodY = 0);
float Noise3(Vec3 p, uint32_t seed);
float Fbm3(Vec3 p, uint32_t seed, int octaves);

struct Cell {
  float f1 = 0;      // distance to the nearest feature point
  float f2 = 0;      // distance to the second nearest
  uint32_t id = 0;   // hash of the nearest cell, stable per cell
};
// Worley cells on a unit lattice; periodic like Noise2 when period > 0.
Cell Voronoi2(float x, float y, uint32_t seed, int periodX = 0, int periodY = 0);
Cell Voronoi3(Vec3 p, uint32_t seed);

}  // namespace assetgen
