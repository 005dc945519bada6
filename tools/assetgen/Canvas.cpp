/*
 * Implements the pixel store, its compositing and the distance functions that shapes are built
 * from. A fill asks the shape for a distance at each pixel centre, turns that into coverage,
 * scales the paint's alpha by it and blends the result through Over. Colours are stored with
 * straight alpha, so blending and sampling weight by alpha first and divide it out again at the
 * end.
 */
#include "Canvas.h"

#include <algorithm>

namespace assetgen {

Colour Hex(uint32_t rgb, float alpha) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

Colour Mix(Colour a, Colour b, float t) {
  return {Mix(a.r, b.r, t), Mix(a.g, b.g, t), Mix(a.b, b.b, t), Mix(a.a, b.a, t)};
}

Colour Scale(Colour c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }

Colour WithAlpha(Colour c, float alpha) { return {c.r, c.g, c.b, alpha}; }

// Half-transparent src over half-transparent dst gives alpha 0.75, with src weighing 0.5 / 0.75 =
// 2/3 and dst 1/3.
Colour Over(Colour dst, Colour src) {
  const float a = src.a + dst.a * (1 - src.a);
  // Two fully transparent colours would otherwise divide by zero.
  if (a <= 0) return {0, 0, 0, 0};
  const float kd = dst.a * (1 - src.a);
  return {(src.r * src.a + dst.r * kd) / a, (src.g * src.a + dst.g * kd) / a,
          (src.b * src.a + dst.b * kd) / a, a};
}

Canvas::Canvas(int width, int height, Colour fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height, fill) {}

Colour Canvas::Sample(float x, float y, bool wrap) const {
  // Moves pixel centres onto whole numbers: x = 0.5 becomes 0 with fx = 0, so sampling at a centre
  // returns that pixel unblended.
  x -= 0.5f;
  y -= 0.5f;
  const int x0 = static_cast<int>(std::floor(x)), y0 = static_cast<int>(std::floor(y));
  const float fx = x - x0, fy = y - y0;
  auto fetch = [&](int px, int py) -> Colour {
    if (wrap) {
      // The remainder of a negative number is negative in C++, so the width is added before the
      // second one: -1 in a width of 8 becomes 7.
      px = ((px % width_) + width_) % width_;
      py = ((py % height_) + height_) % height_;
    } else {
      px = std::clamp(px, 0, width_ - 1);
      py = std::clamp(py, 0, height_ - 1);
    }
    return At(px, py);
  };
  // Interpolate premultiplied so transparent texels do not bleed black.
  Colour acc{0, 0, 0, 0};
  const float w[4] = {(1 - fx) * (1 - fy), fx * (1 - fy), (1 - fx) * fy, fx * fy};
  const Colour c[4] = {fetch(x0, y0), fetch(x0 + 1, y0), fetch(x0, y0 + 1), fetch(x0 + 1, y0 + 1)};
  for (int i = 0; i < 4; ++i) {
    acc.r += c[i].r * c[i].a * w[i];
    acc.g += c[i].g * c[i].a * w[i];
    acc.b += c[i].b * c[i].a * w[i];
    acc.a += c[i].a * w[i];
  }
  if (acc.a > 0) {
    acc.r /= acc.a;
    acc.g /= acc.a;
    acc.b /= acc.a;
  }
  return acc;
}

void Canvas::Shade(const Paint& paint) {
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) At(x, y) = paint({x + 0.5f, y + 0.5f});
}

void Canvas::Fill(const Sdf& shape, const Paint& paint, Bounds b, bool wrap) {
  int x0 = 0, y0 = 0, x1 = width_, y1 = height_;
  // Bounds are ignored when wrapping, because a shifted copy can touch pixels far from the box.
  if (!b.Empty() && !wrap) {
    // The extra pixel keeps the soft edge, which reaches half a pixel outside the shape; the clamp
    // matters because At does not check its range.
    x0 = std::max(0, static_cast<int>(std::floor(b.x0)) - 1);
    y0 = std::max(0, static_cast<int>(std::floor(b.y0)) - 1);
    x1 = std::min(width_, static_cast<int>(std::ceil(b.x1)) + 1);
    y1 = std::min(height_, static_cast<int>(std::ceil(b.y1)) + 1);
  }
  const float W = static_cast<float>(width_), H = static_cast<float>(height_);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vec2 p{x + 0.5f, y + 0.5f};
      float d = shape(p);
      Vec2 at = p;
      if (wrap) {
        for (int j = -1; j <= 1; ++j)
          for (int i = -1; i <= 1; ++i) {
            if (i == 0 && j == 0) continue;
            const Vec2 q{p.x + i * W, p.y + j * H};
            const float dq = shape(q);
            // The nearest of the nine copies wins and is painted once, so translucent paint does
            // not build up where copies overlap. The paint gets the shifted point, which keeps its
            // pattern aligned with that copy.
            if (dq < d) {
              d = dq;
              at = q;
            }
          }
      }
      // Full coverage from half a pixel inside, 0.5 on the outline, none from half a pixel
      // outside.
      const float coverage = Clamp01(0.5f - d);
      if (coverage <= 0) continue;
      Colour c = paint(at);
      c.a *= coverage;
      At(x, y) = Over(At(x, y), c);
    }
  }
}

void Canvas::Fill(const Sdf& shape, Colour colour, Bounds b, bool wrap) {
  Fill(shape, [colour](Vec2) { return colour; }, b, wrap);
}

void Canvas::Draw(const Canvas& src, int ox, int oy, float opacity) {
  for (int y = 0; y < src.Height(); ++y) {
    const int ty = y + oy;
    if (ty < 0 || ty >= height_) continue;
    for (int x = 0; x < src.Width(); ++x) {
      const int tx = x + ox;
      if (tx < 0 || tx >= width_) continue;
      Colour c = src.At(x, y);
      c.a *= opacity;
      if (c.a > 0) At(tx, ty) = Over(At(tx, ty), c);
    }
  }
}

namespace sdf {

float Circle(Vec2 p, Vec2 c, float r) { return Length(p - c) - r; }

float Ring(Vec2 p, Vec2 c, float r, float hw) { return std::fabs(Length(p - c) - r) - hw; }

float Box(Vec2 p, Vec2 c, Vec2 h, float cr, float angle) {
  Vec2 q = Rotate(p - c, -angle);
  // Folds the point into one quadrant and shrinks the box by cr, which the return line adds back
  // as rounding. With h = (10, 5), cr = 2 and the point at (13, 0), q is (5, -3) and the result 5
  // - 2 = 3.
  q = {std::fabs(q.x) - h.x + cr, std::fabs(q.y) - h.y + cr};
  const Vec2 m{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return Length(m) + std::min(std::max(q.x, q.y), 0.0f) - cr;
}

float Capsule(Vec2 p, Vec2 a, Vec2 b, float r) {
  const Vec2 pa = p - a, ba = b - a;
  const float denom = Dot(ba, ba);
  // When both ends coincide, h = 0 leaves a plain circle around a.
  const float h = denom > 0 ? Clamp01(Dot(pa, ba) / denom) : 0;
  return Length(pa - ba * h) - r;
}

// Needs at least one point, since v[0] is read before the loop. Distances stay squared until the
// single root at the end.
float Polygon(Vec2 p, const std::vector<Vec2>& v) {
  // Inigo Quilez's exact polygon distance with the winding sign test.
  float d = Dot(p - v[0], p - v[0]);
  float s = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 e = v[j] - v[i], w = p - v[i];
    const Vec2 b = w - e * Clamp01(Dot(w, e) / Dot(e, e));
    d = std::min(d, Dot(b, b));
    // The sign flips at each edge crossed level with p. Pairing >= with < counts a vertex at
    // exactly p's height once, not twice.
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

float Ellipse(Vec2 p, Vec2 c, Vec2 r, float angle) {
  const Vec2 q = Rotate(p - c, -angle);
  // k is 1 on the outline and smaller inside, which gives the result its sign.
  const float k = Length(Vec2{q.x / r.x, q.y / r.y});
  // At the centre the formula below would yield 0, which Fill would take for an edge.
  if (k == 0) return -std::min(r.x, r.y);
  // First-order distance estimate: good enough for anti-aliasing edges.
  const Vec2 g{q.x / (r.x * r.x), q.y / (r.y * r.y)};
  return (k - 1) * k / std::max(Length(g), 1e-6f);
}

float Arc(Vec2 p, Vec2 c, float r, float a0, float a1, float hw) {
  const Vec2 q = p - c;
  float a = std::atan2(q.y, q.x);
  const float twoPi = 2 * kPi;
  // Measures the angle forward from a0 into one turn, so an arc may cross the atan2 seam: for a0 =
  // 3, a1 = 4 and a = -2.78, rel is about 0.5 and lies on the arc. a1 must not be below a0.
  float rel = std::fmod(a - a0, twoPi);
  if (rel < 0) rel += twoPi;
  if (rel <= a1 - a0) return std::fabs(Length(q) - r) - hw;
  const Vec2 e0 = c + Vec2{std::cos(a0), std::sin(a0)} * r;
  const Vec2 e1 = c + Vec2{std::cos(a1), std::sin(a1)} * r;
  // Beyond the sweep the nearer end point decides, which rounds the stroke's ends.
  return std::min(Length(p - e0), Length(p - e1)) - hw;
}

std::vector<Vec2> StarPoints(Vec2 c, float outer, float inner, int n, float angle) {
  std::vector<Vec2> pts;
  for (int i = 0; i < 2 * n; ++i) {
    // Starts straight up in y-down space and alternates outer and inner points: n = 5 gives ten
    // points, 36 degrees apart.
    const float a = angle - kPi / 2 + i * kPi / n;
    const float r = (i % 2 == 0) ? outer : inner;
    pts.push_back({c.x + std::cos(a) * r, c.y + std::sin(a) * r});
  }
  return pts;
}

}  // namespace sdf
}  // namespace assetgen
