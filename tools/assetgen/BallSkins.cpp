// Designs of the ball skins. Each surface function takes a unit direction d
// from the ball's centre (y up; the pictures face +z and -z) and returns the
// colour there.
#include "BallSkins.h"

#include <cmath>
#include <memory>

#include "GameCatalogue.h"
#include "Noise.h"
#include "Text.h"

namespace assetgen {
namespace {

constexpr float kDeg = kPi / 180.0f;

// Longitude 0 faces +z and grows towards +x, so Dir(0, 90) is (1, 0, 0) and Dir(20, -13) lies a
// little above the front and to its -x side.
Vec3 Dir(float latDeg, float lonDeg) {
  const float lat = latDeg * kDeg, lon = lonDeg * kDeg;
  return {std::sin(lon) * std::cos(lat), std::sin(lat), std::cos(lon) * std::cos(lat)};
}
// Rounding can leave a unit vector's y just past 1, where asin gives NaN, hence the clamp; AngleTo
// does the same for its dot product.
float Lat(Vec3 d) { return std::asin(std::fmax(-1.0f, std::fmin(1.0f, d.y))); }
// Runs from -pi to pi with 0 at +z, so the two ends meet on the -z side. Patterns that repeat a
// whole number of times around the ball close there without a break.
float Lon(Vec3 d) { return std::atan2(d.x, d.z); }
float AngleTo(Vec3 d, Vec3 c) { return std::acos(std::fmax(-1.0f, std::fmin(1.0f, Dot(d, c)))); }

using Decals = std::shared_ptr<std::vector<Decal>>;

// Decals go on in list order, each over the result of those before it.
Colour WithDecals(Colour base, const Decals& decals, Vec3 d) {
  for (const Decal& decal : *decals) base = ApplyDecal(base, decal, d);
  return base;
}

// The same picture on the front and the back, so it shows as the ball rolls.
Decals FrontAndBack(const Canvas& image, float radius) {
  // The list sits behind a shared_ptr because surface functions capture it: copies of such a
  // function share one list, which lives as long as the last of them.
  return std::make_shared<std::vector<Decal>>(std::vector<Decal>{
      {image, {0, 0, 1}, radius}, {image, {0, 0, -1}, radius}});
}

// ApplyDecal crosses centre with up, so the two must not be parallel, and the top and bottom
// pictures therefore name an up of their own. Only the part of up at right angles to centre turns
// a picture: at -x the 0.2 along z tilts it by about 11 degrees.
Decals AllAround(const Canvas& image, float radius) {
  return std::make_shared<std::vector<Decal>>(std::vector<Decal>{
      {image, {0, 0, 1}, radius},
      {image, {0, 0, -1}, radius},
      {image, {1, 0, 0}, radius, Normalize({0.3f, 1, 0})},
      {image, {-1, 0, 0}, radius, Normalize({-0.4f, 1, 0.2f})},
      {image, {0, 1, 0}, radius, {0, 0, -1}},
      {image, {0, -1, 0}, radius, Normalize({1, 0, 1})}});
}

Sdf Circle(Vec2 c, float r) {
  return [=](Vec2 p) { return sdf::Circle(p, c, r); };
}
Sdf Capsule(Vec2 a, Vec2 b, float r) {
  return [=](Vec2 p) { return sdf::Capsule(p, a, b, r); };
}
// Taking round off the distance pushes the outline out by that many pixels and rounds its corners.
Sdf Poly(std::vector<Vec2> pts, float round = 0) {
  return [pts = std::move(pts), round](Vec2 p) { return sdf::Polygon(p, pts) - round; };
}

// Faceted gems: Worley cells, each facet a shade, bright edges between.
Colour Facets(Vec3 d, float scale, uint32_t seed, Colour deep, Colour light, Colour edge) {
  const Cell c = Voronoi3(d * scale, seed);
  // All points of a cell get the same id, so its low 16 bits, scaled to 0 to 1, give the facet one
  // flat shade.
  const float shade = (c.id & 0xffff) / 65535.0f;
  Colour col = Mix(deep, light, shade);
  // f2 - f1 shrinks to 0 on the border between two cells. At a gap of 0.03, halfway to 0.06, e is
  // 0.5 and the edge colour is mixed in at 0.4.
  const float e = 1 - SmoothStep(0.0f, 0.06f, c.f2 - c.f1);
  return Mix(col, edge, e * 0.8f);
}

// --- decal pictures (256 × 256, drawn on transparency) ---

Canvas EightBallDecal() {
  Canvas c(256, 256);
  c.Fill(Circle({128, 128}, 124), Hex(0xfbfbf8));
  TextStyle black;
  black.top = black.bottom = Hex(0x111111);
  DrawTextFit(c, "8", {128, 132}, {150, 200}, black);
  return c;
}

// Draws the features only and leaves the face transparent, so the skin's own yellow shows through.
void SmileEyesAndMouth(Canvas& c, bool pirate) {
  const Colour ink = Hex(0x2a1a05);
  if (!pirate) c.Fill([](Vec2 p) { return sdf::Ellipse(p, {88, 96}, {15, 27}); }, ink);
  c.Fill([](Vec2 p) { return sdf::Ellipse(p, {168, 96}, {15, 27}); }, ink);
  // With y growing downwards, angles from 0.45 to pi - 0.45 run along the lower side of the
  // circle, so the mouth curves up at its ends.
  c.Fill([](Vec2 p) { return sdf::Arc(p, {128, 118}, 74, 0.45f, kPi - 0.45f, 9); }, ink);
  if (pirate) {
    // Eyepatch with its strap across the forehead, and a gold tooth.
    c.Fill(Capsule({20, 150}, {236, 20}, 6), Hex(0x151515));
    c.Fill([](Vec2 p) { return sdf::Ellipse(p, {88, 98}, {34, 30}); }, Hex(0x151515));
    c.Fill([](Vec2 p) { return sdf::Box(p, {150, 194}, {11, 12}, 3); }, Hex(0xf5c542));
  }
}

Canvas SmileyDecal(bool pirate) {
  Canvas c(256, 256);
  SmileEyesAndMouth(c, pirate);
  return c;
}

Canvas AnchorDecal(Colour ink) {
  Canvas c(256, 256);
  c.Fill([](Vec2 p) { return sdf::Ring(p, {128, 40}, 17, 7); }, ink);
  c.Fill(Capsule({128, 58}, {128, 214}, 10), ink);
  c.Fill(Capsule({80, 80}, {176, 80}, 9), ink);
  // The arms end near y = 171, at x of about 60 and 196, inside the two triangles that follow.
  c.Fill([](Vec2 p) { return sdf::Arc(p, {128, 146}, 72, 0.35f, kPi - 0.35f, 10); }, ink);
  c.Fill(Poly({{200, 132}, {222, 176}, {182, 176}}), ink);
  c.Fill(Poly({{56, 132}, {74, 176}, {34, 176}}), ink);
  return c;
}

Canvas HookDecal() {
  Canvas c(256, 256);
  Paint steel = [](Vec2 p) { return Mix(Hex(0xf0f4f8), Hex(0x8a96a3), Clamp01((p.x - 50) / 140)); };
  // The minimum of the distances joins the parts into one shape, so a single outline runs round
  // the whole hook. The arc has radius 44 about x = 112, so it starts at the shank (156) and ends
  // at the pointed triangle (68).
  auto hook = [](Vec2 p) {
    float d = sdf::Capsule(p, {156, 40}, {156, 150}, 12);
    d = std::min(d, sdf::Arc(p, {112, 150}, 44, 0, kPi, 12));
    d = std::min(d, sdf::Polygon(p, {{68, 96}, {52, 154}, {84, 154}}));
    return std::min(d, sdf::Ring(p, {156, 28}, 15, 6));
  };
  // The same shape grown by 4 pixels and painted first; the steel then covers all but a 4 pixel
  // border.
  c.Fill([&](Vec2 p) { return hook(p) - 4; }, Hex(0x1d2630));
  c.Fill(hook, steel);
  return c;
}

Canvas ShipWheelDecal() {
  Canvas c(256, 256);
  const Colour dark = Hex(0x4a2a10), gold = Hex(0xe0aa2a);
  // Spokes come first so that the rim and the hub, painted later, cover them where they cross.
  for (int i = 0; i < 8; ++i) {
    const float a = i * kPi / 4;
    const Vec2 dir{std::cos(a), std::sin(a)};
    c.Fill(Capsule({128, 128}, Vec2{128, 128} + dir * 96, 7), dark);
    c.Fill(Capsule(Vec2{128, 128} + dir * 98, Vec2{128, 128} + dir * 122, 11), dark);
  }
  c.Fill([](Vec2 p) { return sdf::Ring(p, {128, 128}, 80, 12); }, dark);
  c.Fill([](Vec2 p) { return sdf::Ring(p, {128, 128}, 80, 3); }, gold);
  c.Fill([](Vec2 p) { return sdf::Ring(p, {128, 128}, 30, 8); }, dark);
  c.Fill(Circle({128, 128}, 16), gold);
  return c;
}

Canvas StarfishDecal() {
  Canvas c(256, 256);
  c.Fill(Poly(sdf::StarPoints({128, 132}, 112, 44, 5), 10), Hex(0xff7420));
  c.Fill(Poly(sdf::StarPoints({128, 132}, 80, 30, 5), 4), Hex(0xffa040));
  for (int arm = 0; arm < 5; ++arm) {
    // -pi/2 points up, as y grows downwards, and the other arms follow every 72 degrees.
    const float a = -kPi / 2 + arm * 2 * kPi / 5;
    for (int k = 1; k <= 3; ++k) {
      const Vec2 dot = Vec2{128, 132} + Vec2{std::cos(a), std::sin(a)} * (22.0f * k);
      c.Fill(Circle(dot, 6), Hex(0xfff0c8));
    }
  }
  return c;
}

// Each sampled point is turned back by the angle around the centre, so the parts can be written
// for an upright sword: tip at y = -118, guard at 56 and pommel at 106.
void DrawSword(Canvas& c, float angle) {
  const Vec2 centre{128, 128};
  auto local = [=](Vec2 p) { return Rotate(p - centre, -angle); };
  const std::vector<Vec2> blade = {{0, -118}, {10, -96}, {10, 52}, {-10, 52}, {-10, -96}};
  c.Fill([&](Vec2 p) { return sdf::Polygon(local(p), blade) - 3; }, Hex(0x1a1a1a));
  // Across the blade's width of 20 the shade goes from white at x = -10 to grey at x = 10. The
  // dark shape beneath is 3 pixels larger and stays visible as an outline.
  c.Fill([&](Vec2 p) { return sdf::Polygon(local(p), blade); },
         [&](Vec2 p) { return Mix(Hex(0xffffff), Hex(0x8d99a6), Clamp01(local(p).x / 20 + 0.5f)); });
  c.Fill([&](Vec2 p) { return sdf::Capsule(local(p), {-36, 56}, {36, 56}, 8); }, Hex(0xe3b030));
  c.Fill([&](Vec2 p) { return sdf::Capsule(local(p), {0, 62}, {0, 96}, 7); }, Hex(0x5a3214));
  c.Fill([&](Vec2 p) { return sdf::Circle(local(p), {0, 106}, 11); }, Hex(0xe3b030));
}

Canvas SwordsDecal() {
  Canvas c(256, 256);
  DrawSword(c, -0.65f);
  DrawSword(c, 0.65f);
  return c;
}

Canvas CompassDecal() {
  Canvas c(256, 256);
  c.Fill(Circle({128, 128}, 124), Hex(0xf3e6c4));
  c.Fill([](Vec2 p) { return sdf::Ring(p, {128, 128}, 116, 5); }, Hex(0x5b3a1c));
  for (int i = 0; i < 32; ++i) {
    const float a = i * kPi / 16;
    const Vec2 dir{std::cos(a), std::sin(a)};
    // Every fourth of the 32 ticks, one per 45 degrees, starts further in and is 18 pixels long
    // instead of 8.
    const float inner = (i % 4 == 0) ? 92.0f : 102.0f;
    c.Fill(Capsule(Vec2{128, 128} + dir * inner, Vec2{128, 128} + dir * 110, 1.6f), Hex(0x5b3a1c));
  }
  // Painted from the back forwards: the diagonal star, the main star over it, then the red
  // triangle, whose tip at y = 32 matches the main star's reach of 96.
  c.Fill(Poly(sdf::StarPoints({128, 128}, 66, 14, 4, kPi / 4)), Hex(0xa57a45));
  c.Fill(Poly(sdf::StarPoints({128, 128}, 96, 16, 4)), Hex(0x3b2412));
  c.Fill(Poly({{128, 32}, {144, 128}, {112, 128}}), Hex(0xc62828));
  c.Fill(Circle({128, 128}, 8), Hex(0xe3b030));
  return c;
}

// No background is filled, so the metal of the skin below shows between the rings.
Canvas CoinDecal() {
  Canvas c(256, 256);
  c.Fill([](Vec2 p) { return sdf::Ring(p, {128, 128}, 116, 9); }, Hex(0xf0c85a));
  c.Fill([](Vec2 p) { return sdf::Ring(p, {128, 128}, 100, 2.5f); }, Hex(0x6e4708));
  for (int i = 0; i < 24; ++i) {
    const float a = i * kPi / 12;
    c.Fill(Circle(Vec2{128, 128} + Vec2{std::cos(a), std::sin(a)} * 90, 3.5f), Hex(0xf0c85a));
  }
  TextStyle emboss;
  emboss.top = Hex(0x8a5a10);
  emboss.bottom = Hex(0x5a3808);
  DrawTextFit(c, "\u2620", {128, 130}, {140, 140}, emboss);
  return c;
}

Canvas ShieldDecal() {
  Canvas c(256, 256);
  const std::vector<Vec2> shield = {{40, 28},   {216, 28},  {216, 118}, {210, 160}, {192, 196},
                                    {162, 224}, {128, 242}, {94, 224},  {64, 196},  {46, 160},
                                    {40, 118}};
  auto outer = [&](Vec2 p) { return sdf::Polygon(p, shield); };
  // Adding to the distance shrinks the shape by 13 pixels, which leaves the first fill visible as
  // a rim of that width.
  auto inner = [&](Vec2 p) { return sdf::Polygon(p, shield) + 13; };
  c.Fill(outer, Hex(0xe8b62c));
  c.Fill(inner, [](Vec2 p) { return Mix(Hex(0xf2f5f8), Hex(0x9aa6b2), Clamp01((p.x - 50) / 160)); });
  // The minimum joins two bars into a cross and the maximum cuts it to the inner shape, so the
  // bars, which are longer than the shield, stop at the rim.
  c.Fill([&](Vec2 p) {
    const float cross = std::min(sdf::Box(p, {128, 130}, {16, 140}), sdf::Box(p, {128, 104}, {140, 16}));
    return std::max(cross, inner(p));
  }, Hex(0xc8102e));
  return c;
}

Canvas ParrotFaceDecal() {
  Canvas c(256, 256);
  c.Fill([](Vec2 p) { return sdf::Ellipse(p, {110, 120}, {70, 58}); }, Hex(0xf8f4ec));
  for (int i = 0; i < 4; ++i)
    c.Fill(Capsule({64.0f + 10 * i, 96.0f + 14 * i}, {92.0f + 10 * i, 100.0f + 14 * i}, 2), Hex(0x6b1f1f));
  c.Fill(Circle({118, 110}, 17), Hex(0xffd54a));
  c.Fill(Circle({118, 110}, 10), Hex(0x101010));
  c.Fill(Circle({114, 105}, 3.5f), Hex(0xffffff));
  c.Fill(Poly({{168, 86}, {214, 104}, {226, 150}, {206, 176}, {196, 146}, {170, 140}}), Hex(0x2b2b2b));
  // Shares the edge from (170, 140) to (196, 146) with the upper beak, so no gap opens between
  // them.
  c.Fill(Poly({{170, 140}, {196, 146}, {190, 168}, {168, 160}}), Hex(0x4a4a4a));
  return c;
}

Canvas TreasureMapDecal() {
  Canvas c(256, 256);
  const Colour red = Hex(0xb3261e);
  // Each dash fills 0.55 of its ninth of the path and the rest stays open. The last one ends at t
  // = 0.95, near (192, 34), just short of the cross centred on (206, 70).
  for (int i = 0; i < 9; ++i) {
    const float t0 = i / 9.0f, t1 = (i + 0.55f) / 9.0f;
    auto at = [](float t) { return Vec2{30 + 170 * t, 200 - 120 * t + 60 * std::sin(t * 5.5f)}; };
    c.Fill(Capsule(at(t0), at(t1), 4.5f), red);
  }
  c.Fill(Capsule({186, 50}, {226, 90}, 8), red);
  c.Fill(Capsule({226, 50}, {186, 90}, 8), red);
  return c;
}

// --- skins ---

Colour Zebra(Vec3 d) {
  // Nine pairs of stripes fit round the ball, a whole number, so they meet at the back. The noise
  // makes them waver and the y squared term bends them towards the poles.
  const float s = std::sin(9 * Lon(d) + 2.6f * Fbm3(d * 1.6f, 11, 3) + 3 * d.y * d.y);
  return Mix(Hex(0xf6f4ee), Hex(0x141414), SmoothStep(-0.06f, 0.06f, s - 0.1f));
}

Colour Rainbow(Vec3 d) {
  static const uint32_t bands[] = {0xe53935, 0xfb8c00, 0xfdd835, 0x43a047, 0x1e88e5, 0x3949ab, 0x8e24aa};
  // Counts bands from 0 at the top to 7 at the bottom, each about 26 degrees high. At the equator
  // t is 3.5: band 3 with f = 0.5, a plain colour, as blending starts only at 0.88.
  const float t = (kPi / 2 - Lat(d)) / kPi * 7;
  // At the bottom pole t reaches 7, one past the last index; the cap keeps both lookups inside the
  // table.
  const int i = std::min(6, static_cast<int>(t));
  const int j = std::min(6, i + 1);
  const float f = t - i;
  return Mix(Hex(bands[i]), Hex(bands[j]), SmoothStep(0.88f, 1.0f, f));
}

Colour RedWhite(Vec3 d) {
  const float s = std::sin(4 * Lon(d));
  Colour c = Mix(Hex(0xf7f4ef), Hex(0xd7263d), SmoothStep(-0.05f, 0.05f, s));
  if (std::fabs(d.y) > 0.93f) c = Hex(0xd7263d);  // red caps hide where stripes meet
  return c;
}

Colour Classic(Vec3 d) {
  // Polished silver mirrors its room: bright sky above, a dark horizon
  // line, the grey floor below.
  float v;
  if (d.y > 0)
    v = Mix(0.74f, 0.98f, std::pow(d.y, 0.6f));
  else
    v = Mix(0.46f, 0.62f, -d.y);
  // Darkest at y = -0.02 and gone 0.06 away from it, the line also softens the jump from 0.46 to
  // 0.74 at the equator.
  v = Mix(v, 0.3f, 1 - SmoothStep(0.0f, 0.06f, std::fabs(d.y + 0.02f)));
  // A faint blue cast. At the top v is 0.98, and 0.98 * 1.03 is just over 1, hence the limit on
  // blue.
  return {v * 0.97f, v * 0.99f, std::fmin(1.0f, v * 1.03f), 1};
}

Colour GiantMarble(Vec3 d) {
  static const uint32_t ribbons[] = {0xe53935, 0xffb300, 0x1e88e5, 0x43a047};
  const float glassV = 0.55f + 0.25f * d.y + 0.08f * Fbm3(d * 3, 21, 3);
  Colour c = Mix(Hex(0x5fb8d0), Hex(0xd8f4fa), Clamp01(glassV));
  // Adding height to the longitude makes the ribbons spiral, and a quarter turn per band gives
  // four of them.
  const float a = Lon(d) + 1.4f * d.y;
  const float band = a / (kPi / 2);
  // floor can be negative and % keeps the sign: band -0.5 gives -1, which becomes 3 after adding
  // 4, a valid index.
  const int k = (static_cast<int>(std::floor(band)) % 4 + 4) % 4;
  // 0 in the middle of a band and 0.5 at its edges; the ribbon fills out to about 0.15 and the
  // glass shows in the rest.
  const float off = std::fabs(band - std::floor(band) - 0.5f);
  const float ribbon = 1 - SmoothStep(0.12f, 0.18f, off);
  return Mix(c, Hex(ribbons[k]), ribbon * 0.95f);
}

Colour MiniBowling(Vec3 d) {
  const float t = 0.5f + 0.5f * std::sin(d.y * 5 + 5 * Fbm3(d * 1.8f, 31, 4));
  Colour c = Mix(Hex(0x141a66), Hex(0x7b1fa2), t);
  c = Mix(c, Hex(0xb39ddb), SmoothStep(0.93f, 1.0f, t) * 0.6f);
  static const Vec3 holes[] = {Dir(20, -13), Dir(20, 13), Dir(-6, 0)};
  for (const Vec3& h : holes) {
    const float a = AngleTo(d, h);
    // The address tells which hole this is: the third, set lower than the others, is slightly
    // larger.
    const float size = (&h == &holes[2]) ? 0.11f : 0.09f;
    c = Mix(c, Hex(0x0a0a0a), 1 - SmoothStep(size - 0.01f, size + 0.01f, a));
    c = Mix(c, Hex(0x9e9e9e), (1 - SmoothStep(0.0f, 0.012f, std::fabs(a - size))) * 0.5f);
  }
  return c;
}

Colour Plasma(Vec3 d) {
  // 1 - |noise| peaks at 1 where the noise crosses zero, and the high power narrows that to thin
  // filaments: noise of 0.1 already gives 0.9 to the 14th, about 0.23.
  const float a = std::pow(1 - std::fabs(Fbm3(d * 2.2f, 41, 4)), 14.0f);
  const float b = std::pow(1 - std::fabs(Fbm3(d * 3.1f, 43, 4)), 18.0f);
  Colour c = Hex(0x16022e);
  c.r = std::fmin(1.0f, c.r + a * 1.0f + b * 0.3f);
  c.g = std::fmin(1.0f, c.g + a * 0.25f + b * 0.9f);
  c.b = std::fmin(1.0f, c.b + a * 1.0f + b * 1.0f);
  return c;
}

Colour Bling(Vec3 d) {
  const Cell glitter = Voronoi3(d * 16, 51);
  const float k = 0.55f + 0.7f * ((glitter.id & 0xffff) / 65535.0f);
  Colour c = Scale(Hex(0xe91e8c), k);
  // Taken from higher bits than the brightness above, so a flake's flash does not depend on its
  // shade. About 6 flakes in 100 turn near white.
  if ((glitter.id >> 20) % 100 < 6) c = Hex(0xfff0fa);
  const Cell stone = Voronoi3(d * 4.5f, 53);
  // A point within 0.2 of its cell's centre lies in a round stone. A much finer pattern cuts the
  // facets, and the rim darkens from 0.16 outwards.
  if (stone.f1 < 0.2f) {
    const Cell facet = Voronoi3(d * 40, 55);
    c = Mix(Hex(0xb8c4d6), Hex(0xffffff), (facet.id & 0xff) / 255.0f);
    c = Mix(c, Hex(0x8a8f99), SmoothStep(0.16f, 0.2f, stone.f1));
  }
  return c;
}

Colour Eyeball(Vec3 d) {
  const float a = AngleTo(d, {0, 0, 1});
  const float vein = 1 - SmoothStep(0.0f, 0.035f, std::fabs(Fbm3(d * 3.2f, 61, 4)));
  // Veins show where the noise is near zero and fade in between 0.6 and 1.4 radians from the
  // front, which keeps the white next to the iris clear.
  Colour c = Mix(Hex(0xf5f0e6), Hex(0xc62838), vein * SmoothStep(0.6f, 1.4f, a) * 0.9f);
  const float irisR = 0.55f, pupilR = 0.23f;
  // The margin of 0.02 matches the end of the blend below, so the iris has faded fully into the
  // white where the branch ends.
  if (a < irisR + 0.02f) {
    const Vec3 right{1, 0, 0};
    const float ang = std::atan2(Dot(d, {0, 1, 0}), Dot(d, right));
    const float streak = 0.5f + 0.5f * Noise2(ang * 9, a * 12, 63);
    Colour iris = Mix(Hex(0x1f6f8b), Hex(0x5cb85c), streak);
    iris = Mix(iris, Hex(0x0d3342), SmoothStep(irisR - 0.12f, irisR, a));
    c = Mix(iris, c, SmoothStep(irisR - 0.01f, irisR + 0.02f, a));
    // Pupil after iris and glint last, since each lies over the one before.
    c = Mix(Hex(0x080808), c, SmoothStep(pupilR - 0.01f, pupilR + 0.01f, a));
    const float glint = AngleTo(d, Normalize({-0.16f, 0.18f, 1}));
    c = Mix(c, Hex(0xffffff), 1 - SmoothStep(0.05f, 0.07f, glint));
  }
  return c;
}

Colour Cannonball(Vec3 d) {
  const float pit = Fbm3(d * 9, 71, 4);
  Colour c = Scale(Hex(0x45464b), 0.8f + 0.45f * pit);
  c = Mix(c, Hex(0x6e3b1c), SmoothStep(0.25f, 0.45f, Fbm3(d * 4, 73, 3)) * 0.8f);
  c = Mix(c, Hex(0x6a6c72), (1 - SmoothStep(0.0f, 0.02f, std::fabs(d.y))) * 0.7f);
  const float top = AngleTo(d, {0, 1, 0});
  // Applied last so that neither rust nor the equator's line can show inside the black disc at the
  // top.
  c = Mix(Hex(0x0c0c0c), c, SmoothStep(0.1f, 0.13f, top));
  return c;
}

Colour Coin(Vec3 d) {
  const float wear = Fbm3(d * 5, 81, 4);
  return Mix(Hex(0xa86d12), Hex(0xd89a2a), Clamp01(0.5f + wear * 1.4f));
}

Colour Mermaid(Vec3 d) {
  // Overlapping scallops on a lat/long grid, teal above fading to violet below.
  const float rows = 11, lon = Lon(d), lat = Lat(d);
  const float v = (lat + kPi / 2) / kPi * rows;
  float best = 1e9f, bestV = 0;
  for (int r = -1; r <= 1; ++r) {
    const int row = static_cast<int>(std::floor(v)) + r;
    const float perRow = 26;
    // 26 scales to a row, with odd rows shifted by half a scale so that neighbouring rows
    // interlock.
    const float u = (lon + kPi) / (2 * kPi) * perRow + ((row & 1) ? 0.5f : 0.0f);
    for (int k = -1; k <= 1; ++k) {
      const float cu = std::floor(u) + k + 0.5f;
      const float dist = std::hypot((u - cu) * 0.9f, (v - row) * 1.0f);
      // Higher rows overlap lower ones: prefer the scale whose centre is above.
      if (v - row > -0.05f && dist < 0.75f && row * 10 + dist < best) {
        // Neighbouring rows differ by 10 here while an accepted distance is under 0.75, so
        // distance decides only between scales of the same row.
        best = row * 10 + dist;
        bestV = dist;
      }
    }
  }
  Colour base = Mix(Hex(0x8e44ad), Hex(0x1ec8b4), SmoothStep(-0.7f, 0.6f, d.y));
  // Brightness falls from 1.15 near the centre of a scale to 0.70 at its edge, which sets the
  // scales apart.
  base = Scale(base, 1.15f - 0.45f * SmoothStep(0.45f, 0.75f, bestV));
  return Mix(base, Hex(0xd6fff7), (1 - SmoothStep(0.0f, 0.25f, bestV)) * 0.35f);
}

Colour Parrot(Vec3 d) {
  Colour c;
  // The tests run from the top down, so each has only to name its band's lower limit.
  if (d.y > -0.05f)
    c = Hex(0xd62828);
  else if (d.y > -0.35f)
    c = Hex(0xffc300);
  else if (d.y > -0.45f)
    c = Hex(0x2a9d46);
  else
    c = Hex(0x1f5fbf);
  const float feather = 0.5f + 0.5f * std::sin(Lon(d) * 26 + std::sin(d.y * 30) * 2);
  return Scale(c, 0.82f + 0.22f * feather);
}

Colour Seaweed(Vec3 d) {
  const float lat = Lat(d), lon = Lon(d);
  Colour c = Mix(Hex(0x052744), Hex(0x1265a8), SmoothStep(-1.2f, 1.2f, lat));
  for (int k = 0; k < 12; ++k) {
    // Fronds start 30 degrees apart plus a hashed offset. The second argument, 0 here and 1 for
    // the height, keeps the two hashed values separate.
    const float base = -kPi + k * (2 * kPi / 12) + 0.2f * HashUnit(k, 0, 0, 91);
    const float top = 0.2f + 0.9f * HashUnit(k, 1, 0, 91);
    if (lat > top) continue;
    // 0 at the bottom pole and 1 at the frond's tip; points above the tip were skipped already, so
    // it does not pass 1.
    const float along = (lat + kPi / 2) / (top + kPi / 2);
    const float centre = base + 0.16f * std::sin(lat * 7 + k);
    // remainder folds the difference into -pi to pi, so a frond at the back stays whole: 3.1
    // against -3.1 gives about 0.08, not 6.2. cos(lat) turns longitude into width on the surface.
    float dl = std::fabs(std::remainder(lon - centre, 2 * kPi)) * std::cos(lat);
    const float width = 0.11f * (1 - along) + 0.015f;
    if (dl < width) {
      const float mid = 1 - SmoothStep(0.0f, 0.015f, dl);
      c = Mix(Hex(0x2e8b3e), Hex(0x9bd35a), mid * 0.7f + 0.2f * along);
    }
  }
  const Cell bubble = Voronoi3(d * 7, 93);
  if ((bubble.id & 7) == 0) c = Mix(c, Hex(0xdff6ff), 1 - SmoothStep(0.07f, 0.1f, bubble.f1));
  return c;
}

Colour Starfish(Vec3 d) {
  Colour c = Mix(Hex(0x1d9aa6), Hex(0x6fe0d8), SmoothStep(-0.2f, 1.0f, d.y));
  // The edges run from high to low, so sand grows as y falls: none above about -0.35, full below
  // about -0.45, with noise making the border uneven.
  const float sand = SmoothStep(-0.35f, -0.45f, d.y + 0.06f * Fbm3(d * 6, 95, 3));
  return Mix(c, Scale(Hex(0xe8d49a), 0.92f + 0.15f * Fbm3(d * 20, 97, 2)), sand);
}

Colour TreasureMap(Vec3 d) {
  const float stain = Fbm3(d * 3, 101, 4);
  Colour c = Mix(Hex(0xe9d6a8), Hex(0xb98f55), Clamp01(0.35f + stain * 1.2f));
  const float land = Fbm3(d * 1.6f, 103, 5);
  if (land > 0.12f) c = Mix(Hex(0x9bb26a), Hex(0x6f8b45), SmoothStep(0.12f, 0.4f, land));
  // Uses the same 0.12 as the land test above, so the line follows the border of the land; change
  // both together.
  const float coast = 1 - SmoothStep(0.0f, 0.02f, std::fabs(land - 0.12f));
  c = Mix(c, Hex(0x5a3a1a), coast);
  // Distance to the nearest line of a grid spaced 22.5 degrees. The cosine keeps the lines of
  // longitude equally thin towards the poles.
  const float grid = std::fmin(std::fabs(std::remainder(Lat(d), kPi / 8)),
                               std::fabs(std::remainder(Lon(d), kPi / 8)) * std::cos(Lat(d)));
  return Mix(c, Hex(0x8a6a40), (1 - SmoothStep(0.0f, 0.01f, grid)) * 0.5f);
}

Colour GoldDisco(Vec3 d) {
  const float rows = 18;
  const float v = (Lat(d) + kPi / 2) / kPi * rows;
  const int row = static_cast<int>(std::floor(v));
  const float latC = (row + 0.5f) / rows * kPi - kPi / 2;
  // The count follows the row's circumference, so tiles stay roughly square: 35 beside the equator
  // and, next to the poles, where the formula gives 3, the minimum of 4.
  const float perRow = std::fmax(4.0f, std::floor(2 * rows * std::cos(latC)));
  const float u = (Lon(d) + kPi) / (2 * kPi) * perRow;
  const int col = static_cast<int>(std::floor(u));
  const float fu = u - col, fv = v - row;
  // Distance to the nearest side in tile units; below 0.04 the point is all grout.
  const float grout = std::fmin(std::fmin(fu, 1 - fu), std::fmin(fv, 1 - fv));
  const uint32_t h = Hash(col, row, 0, 111);
  Colour tile = Scale(Hex(0xf2c230), 0.7f + 0.5f * ((h & 0xff) / 255.0f));
  if ((h >> 8) % 100 < 9) tile = Hex(0xfff6c8);
  return Mix(Hex(0x3a2a08), tile, SmoothStep(0.04f, 0.09f, grout));
}

Colour Shield(Vec3 d) {
  Colour c = Mix(Hex(0x10296b), Hex(0x2a56b8), SmoothStep(-1.0f, 1.0f, d.y));
  c = Mix(c, Hex(0xe8b62c), 1 - SmoothStep(0.035f, 0.05f, std::fabs(d.y)));
  return c;
}

// Sets names and looks; texture paths are filled in by SkinsAtTheirPaths. Decal pictures are drawn
// once here and captured through a shared pointer held by value, so the surface functions stay
// valid after the locals go out of scope. Decal sizes are angles in radians: 0.5 is about 29
// degrees from the centre to a side.
std::vector<BallSkin> MakeSkins() {
  std::vector<BallSkin> s;

  s.push_back({"Bling", "", 0.9f, Bling});
  {
    auto decals = FrontAndBack(EightBallDecal(), 0.5f);
    s.push_back({"EightBall", "", 0.95f,
                 [decals](Vec3 d) { return WithDecals(Hex(0x0e0e10), decals, d); }});
  }
  s.push_back({"Eyeball", "", 0.8f, Eyeball});
  s.push_back({"GiantMarble", "", 1.0f, GiantMarble});
  s.push_back({"MiniBowling", "", 0.9f, MiniBowling});
  {
    auto decals = FrontAndBack(SmileyDecal(false), 0.75f);
    s.push_back({"PLSmiley", "", 0.5f, [decals](Vec3 d) {
                   const Colour face = Mix(Hex(0xf5b800), Hex(0xffe14d), SmoothStep(-1.0f, 1.0f, d.y));
                   return WithDecals(face, decals, d);
                 }});
  }
  s.push_back({"Plasma", "", 0.7f, Plasma});
  s.push_back({"Rainbow", "", 0.6f, Rainbow});
  s.push_back({"RedWhite", "", 0.7f, RedWhite});
  s.push_back({"Zebra", "", 0.4f, Zebra});
  {
    auto decals = FrontAndBack(AnchorDecal(Hex(0xf4f1ea)), 0.62f);
    s.push_back({"PirateAnchor", "", 0.4f, [decals](Vec3 d) {
                   // Navy with a twisted rope band over the poles, clear of the anchors.
                   Colour c = Hex(0x14264f);
                   // A ring where z is near 0, halfway between the front and back anchors.
                   const float band = 1 - SmoothStep(0.05f, 0.065f, std::fabs(d.z));
                   const float twist = 0.5f + 0.5f * std::sin((d.y + d.x) * 60);
                   c = Mix(c, Mix(Hex(0xd9c08a), Hex(0x9c7a40), twist), band);
                   return WithDecals(c, decals, d);
                 }});
  }
  s.push_back({"PirateCannonBall", "", 0.3f, Cannonball});
  {
    auto decals = FrontAndBack(CoinDecal(), 0.7f);
    s.push_back({"PirateCoin", "", 0.8f,
                 [decals](Vec3 d) { return WithDecals(Coin(d), decals, d); }});
  }
  {
    auto decals = FrontAndBack(CompassDecal(), 0.78f);
    s.push_back({"PirateCompass", "", 0.4f, [decals](Vec3 d) {
                   const Colour leather = Scale(Hex(0x4a2c16), 0.8f + 0.4f * Fbm3(d * 10, 121, 3));
                   return WithDecals(leather, decals, d);
                 }});
  }
  s.push_back({"PirateGem", "", 0.9f, [](Vec3 d) {
                 return Facets(d, 3.5f, 131, Hex(0x045d2c), Hex(0x32d27a), Hex(0xb8ffd8));
               }});
  {
    auto decals = FrontAndBack(HookDecal(), 0.65f);
    s.push_back({"PirateHook", "", 0.5f, [decals](Vec3 d) {
                   const Colour sea = Mix(Hex(0x083a40), Hex(0x0f6a70), 0.5f + 0.5f * Fbm3(d * 2, 141, 3));
                   return WithDecals(sea, decals, d);
                 }});
  }
  s.push_back({"PirateMermaid", "", 0.8f, Mermaid});
  {
    auto decals = FrontAndBack(ParrotFaceDecal(), 0.6f);
    s.push_back({"PirateParrot", "", 0.2f,
                 [decals](Vec3 d) { return WithDecals(Parrot(d), decals, d); }});
  }
  s.push_back({"PirateRuby", "", 0.9f, [](Vec3 d) {
                 // The lower scale, 2.6 against 3.5 for PirateGem, gives larger facets.
                 return Facets(d, 2.6f, 151, Hex(0x6e0716), Hex(0xe0143c), Hex(0xffa3b5));
               }});
  s.push_back({"PirateSeaweed", "", 0.3f, Seaweed});
  {
    auto decals = FrontAndBack(ShipWheelDecal(), 0.8f);
    s.push_back({"PirateShipwheel", "", 0.3f, [decals](Vec3 d) {
                   // Stretching y by 24 against 2 for the other axes squeezes the noise into thin
                   // level layers, which read as wood grain.
                   const float grain = Fbm3({d.x * 2, d.y * 24, d.z * 2}, 161, 3);
                   const Colour wood = Mix(Hex(0x9c6b3a), Hex(0xc89858), Clamp01(0.5f + grain));
                   return WithDecals(wood, decals, d);
                 }});
  }
  {
    auto decals = AllAround(StarfishDecal(), 0.5f);
    s.push_back({"Starfish", "", 0.3f,
                 [decals](Vec3 d) { return WithDecals(Starfish(d), decals, d); }});
  }
  {
    auto decals = FrontAndBack(SwordsDecal(), 0.8f);
    s.push_back({"PirateSword", "", 0.5f, [decals](Vec3 d) {
                   const Colour cloth = Scale(Hex(0x7a0c18), 0.85f + 0.3f * Fbm3(d * 14, 171, 2));
                   return WithDecals(cloth, decals, d);
                 }});
  }
  {
    auto decals = FrontAndBack(TreasureMapDecal(), 0.75f);
    s.push_back({"PirateTreasureMap", "", 0.05f,
                 [decals](Vec3 d) { return WithDecals(TreasureMap(d), decals, d); }});
  }
  {
    auto decals = FrontAndBack(SmileyDecal(true), 0.75f);
    s.push_back({"PiratePLSmiley", "", 0.5f, [decals](Vec3 d) {
                   Colour c = Mix(Hex(0xf5b800), Hex(0xffe14d), SmoothStep(-1.0f, 1.0f, d.y));
                   c = WithDecals(c, decals, d);
                   // Red bandana with white spots over the top of the head.
                   const float edge = 0.42f + 0.05f * std::sin(Lon(d) * 3);
                   // Painted after the decals so that the cloth covers the upper end of the
                   // eyepatch's strap: the edge waves between y = 0.37 and 0.47, and the strap
                   // reaches about 0.53.
                   if (d.y > edge) {
                     const Cell spot = Voronoi3(d * 7, 181);
                     c = Mix(Hex(0xcf1f2e), Hex(0xfafafa), 1 - SmoothStep(0.14f, 0.18f, spot.f1));
                   }
                   return c;
                 }});
  }
  s.push_back({"ExclusiveDiamond", "", 1.0f, [](Vec3 d) {
                 Colour c = Facets(d, 4.2f, 191, Hex(0x3d8fd6), Hex(0xe8f7ff), Hex(0xffffff));
                 const Cell sparkle = Voronoi3(d * 22, 193);
                 if ((sparkle.id & 15) == 0) c = Mix(c, Hex(0xffffff), 1 - SmoothStep(0.05f, 0.12f, sparkle.f1));
                 return c;
               }});
  s.push_back({"ExclusiveDiscoGold", "", 1.0f, GoldDisco});
  {
    auto decals = std::make_shared<std::vector<Decal>>();
    const Canvas shield = ShieldDecal();
    for (const Vec3 c : {Vec3{0, 0, 1}, Vec3{0, 0, -1}, Vec3{1, 0, 0}, Vec3{-1, 0, 0}})
      decals->push_back({shield, c, 0.55f});
    s.push_back({"ExclusiveShield", "", 0.8f,
                 [decals](Vec3 d) { return WithDecals(Shield(d), decals, d); }});
  }
  s.push_back({"Classic", "", 1.0f, Classic});
  return s;
}

}  // namespace

// Projects the direction onto the plane that touches the ball at the decal's centre and reads the
// picture there. Expects d and centre as unit vectors; directions outside the picture return base
// unchanged.
Colour ApplyDecal(Colour base, const Decal& decal, Vec3 d) {
  const float facing = Dot(d, decal.centre);
  // Rejects the far half of the ball, where the picture would appear a second time, and directions
  // near 90 degrees, where dividing by facing gives huge values.
  if (facing <= 0.05f) return base;
  // The given up need not be at right angles to centre, since the second cross product squares it.
  // With centre +z and up +y, right comes out as -x.
  const Vec3 right = Normalize(Cross(decal.centre, decal.up));
  const Vec3 up = Cross(right, decal.centre);
  const Vec3 onPlane = d * (1.0f / facing);
  // The radius is the angle to the middle of a side, so its tangent is the picture's half width on
  // the plane: 0.5 radians gives 0.546. Dividing by it puts the sides at -1 and 1.
  const float extent = std::tan(decal.radius);
  const float x = Dot(onPlane, right) / extent, y = Dot(onPlane, up) / extent;
  if (std::fabs(x) > 1 || std::fabs(y) > 1) return base;
  const Canvas& img = decal.image;
  // y is flipped because picture rows count downwards: on a 256 pixel picture x = 0, y = 0 reads
  // (128, 128) and y = 1 the top.
  const Colour c = img.Sample((x + 1) * 0.5f * img.Width(), (1 - y) * 0.5f * img.Height(), false);
  return Over(base, c);
}

// The looks are drawn here; where each skin's texture goes is the game's catalogue's to say.
std::vector<BallSkin> SkinsAtTheirPaths() {
  std::vector<BallSkin> skins = MakeSkins();
  for (BallSkin& s : skins) s.texturePath = SkinTexture(s.name);
  return skins;
}

// Built on the first call and not changed afterwards, so this reference and the pointers from
// FindBallSkin stay valid while the program runs.
const std::vector<BallSkin>& BallSkins() {
  static const std::vector<BallSkin> skins = SkinsAtTheirPaths();
  return skins;
}

// The name has to match exactly, case included; an unknown one gives null, which callers have to
// check.
const BallSkin* FindBallSkin(const std::string& name) {
  for (const BallSkin& s : BallSkins())
    if (s.name == name) return &s;
  return nullptr;
}

}  // namespace assetgen
