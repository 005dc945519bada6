/*
 * Turns integer lattice coordinates and a seed into repeatable pseudo-random values, and builds
 * smooth noise and cell patterns on them. The noise functions blend hashed values at the corners
 * around a point, and the fractal sums add several such layers. The cell functions hash one
 * feature point into each lattice cell and search the neighbourhood. Only the sequential generator
 * keeps state, so its results depend on call order.
 */
#include "Noise.h"

#include <cmath>

namespace assetgen {

uint32_t Hash(int32_t x, int32_t y, int32_t z, uint32_t seed) {
  uint32_t h = seed * 0x9E3779B9u;
  h ^= static_cast<uint32_t>(x) * 0x85EBCA6Bu;
  h = (h << 13) | (h >> 19);
  h ^= static_cast<uint32_t>(y) * 0xC2B2AE35u;
  h = (h << 17) | (h >> 15);
  h ^= static_cast<uint32_t>(z) * 0x27D4EB2Fu;
  h ^= h >> 16;
  h *= 0x7FEB352Du;
  h ^= h >> 15;
  h *= 0x846CA68Bu;
  h ^= h >> 16;
  return h;
}

float HashUnit(int32_t x, int32_t y, int32_t z, uint32_t seed) {
  // Dropping 8 bits leaves 24, which a float holds exactly. The largest result is 16777215 /
  // 16777216, so rounding can never produce 1.
  return (Hash(x, y, z, seed) >> 8) * (1.0f / 16777216.0f);
}

uint64_t Rng::Next() {
  uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

float Rng::Unit() { return (Next() >> 40) * (1.0f / 16777216.0f); }

float Rng::Range(float lo, float hi) { return lo + (hi - lo) * Unit(); }

namespace {

// The curve is flat at 0 and 1, which hides creases where lattice cells meet; Fade(0.5) is 0.5.
float Fade(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

int Wrap(int v, int period) {
  if (period <= 0) return v;
  // The remainder keeps the sign of v: with period 4, -1 stays -1 here and the next line lifts it
  // to 3.
  v %= period;
  return v < 0 ? v + period : v;
}

float Lattice2(int x, int y, uint32_t seed, int px, int py) {
  return HashUnit(Wrap(x, px), Wrap(y, py), 0, seed) * 2 - 1;
}

}  // namespace

float Noise2(float x, float y, uint32_t seed, int px, int py) {
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = Fade(x - x0), fy = Fade(y - y0);
  const float a = Lattice2(x0, y0, seed, px, py), b = Lattice2(x0 + 1, y0, seed, px, py);
  const float c = Lattice2(x0, y0 + 1, seed, px, py), d = Lattice2(x0 + 1, y0 + 1, seed, px, py);
  return Mix(Mix(a, b, fx), Mix(c, d, fx), fy);
}

float Fbm2(float x, float y, uint32_t seed, int octaves, int px, int py) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * Noise2(x, y, seed + o * 1013u, px, py);
    norm += amp;
    x *= 2;
    y *= 2;
    // The period doubles along with the coordinates, so each octave still repeats over the same
    // original distance. A period of 0 stays 0, meaning no wrap.
    px *= 2;
    py *= 2;
    amp *= 0.5f;
  }
  // Dividing by the summed weights (0.875 for three octaves) keeps the range independent of the
  // octave count. At least one octave is needed, or this is 0 / 0.
  return sum / norm;
}

float Noise3(Vec3 p, uint32_t seed) {
  const int x0 = static_cast<int>(std::floor(p.x)), y0 = static_cast<int>(std::floor(p.y)),
            z0 = static_cast<int>(std::floor(p.z));
  const float fx = Fade(p.x - x0), fy = Fade(p.y - y0), fz = Fade(p.z - z0);
  auto v = [&](int i, int j, int k) { return HashUnit(x0 + i, y0 + j, z0 + k, seed) * 2 - 1; };
  const float x00 = Mix(v(0, 0, 0), v(1, 0, 0), fx), x10 = Mix(v(0, 1, 0), v(1, 1, 0), fx);
  const float x01 = Mix(v(0, 0, 1), v(1, 0, 1), fx), x11 = Mix(v(0, 1, 1), v(1, 1, 1), fx);
  return Mix(Mix(x00, x10, fy), Mix(x01, x11, fy), fz);
}

float Fbm3(Vec3 p, uint32_t seed, int octaves) {
  float sum = 0, amp = 0.5f, norm = 0;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * Noise3(p, seed + o * 7919u);
    norm += amp;
    p = p * 2.03f;
    amp *= 0.5f;
  }
  return sum / norm;
}

Cell Voronoi2(float x, float y, uint32_t seed, int px, int py) {
  const int cx = static_cast<int>(std::floor(x)), cy = static_cast<int>(std::floor(y));
  Cell best{1e9f, 1e9f, 0};
  for (int j = -1; j <= 1; ++j)
    for (int i = -1; i <= 1; ++i) {
      const int gx = cx + i, gy = cy + j;
      const int wx = Wrap(gx, px), wy = Wrap(gy, py);
      // The hash takes the wrapped cell but the position uses the unwrapped one, so a point across
      // the border repeats at the right distance.
      const float fx = gx + HashUnit(wx, wy, 1, seed), fy = gy + HashUnit(wx, wy, 2, seed);
      const float d = std::sqrt((fx - x) * (fx - x) + (fy - y) * (fy - y));
      if (d < best.f1) {
        // The old nearest point becomes the second nearest, so this must come before f1 is
        // overwritten.
        best.f2 = best.f1;
        best.f1 = d;
        best.id = Hash(wx, wy, 3, seed);
      } else if (d < best.f2) {
        best.f2 = d;
      }
    }
  return best;
}

Cell Voronoi3(Vec3 p, uint32_t seed) {
  const int cx = static_cast<int>(std::floor(p.x)), cy = static_cast<int>(std::floor(p.y)),
            cz = static_cast<int>(std::floor(p.z));
  Cell best{1e9f, 1e9f, 0};
  for (int k = -1; k <= 1; ++k)
    for (int j = -1; j <= 1; ++j)
      for (int i = -1; i <= 1; ++i) {
        const int gx = cx + i, gy = cy + j, gz = cz + k;
        const Vec3 f{gx + HashUnit(gx, gy, gz, seed), gy + HashUnit(gx, gy, gz, seed + 1),
                     gz + HashUnit(gx, gy, gz, seed + 2)};
        const float d = Length(f - p);
        if (d < best.f1) {
          best.f2 = best.f1;
          best.f1 = d;
          best.id = Hash(gx, gy, gz, seed + 3);
        } else if (d < best.f2) {
          best.f2 = d;
        }
      }
  return best;
}

}  // namespace assetgen
