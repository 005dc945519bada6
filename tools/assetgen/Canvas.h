// A float RGBA picture with anti-aliased shape filling, the drawing surface of
// every generated image. Shapes are signed distance functions in pixel units
// (negative inside), so one Fill routine anti-aliases circles, polygons,
// capsules and text-free vector art alike.
#pragma once

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace assetgen {

constexpr float kPi = 3.14159265358979f;

struct Vec2 {
  float x = 0, y = 0;
};
inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline float Dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float Length(Vec2 a) { return std::sqrt(Dot(a, a)); }
inline Vec2 Rotate(Vec2 p, float angle) {
  const float c = std::cos(angle), s = std::sin(angle);
  return {p.x * c - p.y * s, p.x * s + p.y * c};
}

struct Vec3 {
  float x = 0, y = 0, z = 0;
};
inline Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
inline Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
inline Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
inline float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline Vec3 Cross(Vec3 a, Vec3 b) {
  return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
inline float Length(Vec3 a) { return std::sqrt(Dot(a, a)); }
inline Vec3 Normalize(Vec3 a) {
  const float l = Length(a);
  return l > 0 ? a * (1.0f / l) : a;
}

inline float Clamp01(float v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }
inline float Mix(float a, float b, float t) { return a + (b - a) * t; }
inline float SmoothStep(float e0, float e1, float x) {
  const float t = Clamp01((x - e0) / (e1 - e0));
  return t * t * (3 - 2 * t);
}

// Straight (not premultiplied) alpha, components 0..1.
struct Colour {
  float r = 0, g = 0, b = 0, a = 1;
};
// 0xRRGGBB, opaque.
Colour Hex(uint32_t rgb, float alpha = 1.0f);
Colour Mix(Colour a, Colour b, float t);
Colour Scale(Colour c, float brightness);  // rgb × brightness, alpha kept
Colour WithAlpha(Colour c, float alpha);
// src composited over dst.
Colour Over(Colour dst, Colour src);

using Sdf = std::function<float(Vec2)>;
using Paint = std::function<Colour(Vec2)>;

// Pixel-space box that limits where a shape is evaluated; empty = everywhere.
struct Bounds {
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  bool Empty() const { return x1 <= x0 || y1 <= y0; }
  static Bounds Around(Vec2 centre, float radius) {
    return {centre.x - radius, centre.y - radius, centre.x + radius, centre.y + radius};
  }
};

class Canvas {
 public:
  Canvas(int width, int height, Colour fill = {0, 0, 0, 0});

  int Width() const { return width_; }
  int Height() const { return height_; }
  Colour& At(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Colour& At(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }

  // Bilinear sample at pixel coordinates (pixel centres at +0.5); wraps when
  // `wrap`, otherwise clamps to the edge.
  Colour Sample(float x, float y, bool wrap) const;

  // Every pixel set from its centre: paint(x + 0.5, y + 0.5).
  void Shade(const Paint& paint);
  // Composites `paint` wherever the shape covers a pixel, weighting alpha by
  // coverage. `sdf` and `paint` take pixel coordinates. `wrap` draws the
  // shape again shifted by ±width/±height so tiles stay seamless.
  void Fill(const Sdf& sdf, const Paint& paint, Bounds bounds = {}, bool wrap = false);
  void Fill(const Sdf& sdf, Colour colour, Bounds bounds = {}, bool wrap = false);
  // Composites `src` over this canvas with its top-left corner at (x, y).
  void Draw(const Canvas& src, int x, int y, float opacity = 1.0f);

 private:
  int width_, height_;
  std::vector<Colour> pixels_;
};

// Signed distance functions (negative inside), pixel units.
namespace sdf {
float Circle(Vec2 p, Vec2 centre, float radius);
float Ring(Vec2 p, Vec2 centre, float radius, float halfWidth);
float Box(Vec2 p, Vec2 centre, Vec2 halfSize, float cornerRadius = 0, float angle = 0);
float Capsule(Vec2 p, Vec2 a, Vec2 b, float radius);
float Polygon(Vec2 p, const std::vector<Vec2>& points);
float Ellipse(Vec2 p, Vec2 centre, Vec2 radii, float angle = 0);  // approximate
// An arc of a circle from angle a0 to a1 (radians, counter-clockwise in
// y-down picture space), as a stroke of the given half width.
float Arc(Vec2 p, Vec2 centre, float radius, float a0, float a1, float halfWidth);
std::vector<Vec2> StarPoints(Vec2 centre, float outer, float inner, int points, float angle = 0);
}  // namespace sdf

}  // namespace assetgen
