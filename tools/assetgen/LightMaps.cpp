// Light maps: soft grey-scale light pools, bright in the middle and falling
// off to the edges, one wall and one floor map per table theme.
#include <cmath>

#include "Families.h"
#include "TableThemes.h"

namespace assetgen {
namespace {

struct Falloff {
  float centre, edge;  // brightness at the middle and at the corners
  float spread;        // 1 = reaches the edges, smaller = tighter pool
};

Falloff ThemeLight(const std::string& theme) {
  if (theme == "Pirate") return {0.95f, 0.30f, 0.95f};   // lantern-lit hold
  if (theme == "Quorvane") return {0.90f, 0.18f, 0.80f};  // dim crystal cave
  if (theme == "Classic") return {1.00f, 0.45f, 1.10f};   // bright arcade
  if (theme == "Sports") return {1.00f, 0.50f, 1.20f};    // floodlit
  return {0.97f, 0.38f, 1.00f};
}

float Pool(float r, const Falloff& f) {
  const float t = Clamp01(r / f.spread);
  return Mix(f.centre, f.edge, t * t * (3 - 2 * t));
}

Canvas Grey(int size, const std::function<float(float, float)>& value) {
  Canvas c(size, size);
  c.Shade([&](Vec2 p) {
    const float v = value(p.x / size * 2 - 1, p.y / size * 2 - 1);
    return Colour{v, v, v, 1};
  });
  return c;
}

// Floor: a round pool of light under the table.
Canvas FloorLightMap(const Falloff& f, int size) {
  return Grey(size, [f](float x, float y) { return Pool(std::hypot(x, y * 1.1f) / std::sqrt(2.0f) * 1.3f, f); });
}

// Wall: brightest a little above the middle, where the lamps point.
Canvas WallLightMap(const Falloff& f, int size) {
  return Grey(size, [f](float x, float y) { return Pool(std::hypot(x * 0.9f, (y + 0.2f) * 1.3f) / 1.5f * 1.3f, f); });
}

}  // namespace

void AddLightMaps(Jobs& jobs) {
  for (const TableTheme& t : TableThemes()) {
    const Falloff f = ThemeLight(t.name);
    jobs.Png(t.wallLightMapPath, [f] { return WallLightMap(f, 256); });
    jobs.Png(t.floorLightMapPath, [f] { return FloorLightMap(f, 256); });
  }
}

}  // namespace assetgen
