// Table themes: lane (cabinet), backboard, wall and floor pictures.
// Sizes are powers of two; wall and floor tiles wrap seamlessly because every
// pattern in them is periodic over the tile.
#include <cmath>

#include "Families.h"
#include "GameCatalogue.h"
#include "Noise.h"
#include "TableThemes.h"

namespace assetgen {
namespace {

// The theme's pictures go where the game's catalogue says; their palette is drawn here.
TableTheme Theme(const std::string& name, Colour primary, Colour secondary, Colour accent) {
  // The six paths and three colours below are matched to TableTheme's fields by position, so
  // swapping two of them would still compile but send a picture to the wrong file.
  const ThemePaths& p = ThemeTextures(name);
  return {name, p.cabinet, p.backboard, p.wallTile, p.floorTile, p.wallLightMap, p.floorLightMap,
          primary, secondary, accent};
}

// The names are keys: the texture functions compare them to choose a design. Jubilon has no
// comparison of its own and takes the code after the last one, as would a new theme added here
// without its own branches.
std::vector<TableTheme> MakeThemes() {
  return {
      Theme("Pirate", Hex(0x5a3a1e), Hex(0x2b1a0e), Hex(0xd4a52a)),
      Theme("Quorvane", Hex(0x4a1f7a), Hex(0x1c0833), Hex(0x2de0c8)),
      Theme("Classic", Hex(0xc8102e), Hex(0xf3e6c8), Hex(0xf5c542)),
      Theme("Sports", Hex(0x2e7d32), Hex(0x1b5e20), Hex(0xffffff)),
      Theme("Jubilon", Hex(0x1546a0), Hex(0x0b2766), Hex(0xc9d1dc)),
  };
}

// The centre and radius are captured by copy, so the returned function stays valid after the
// caller's variables are gone.
Sdf Circle(Vec2 c, float r) {
  return [=](Vec2 p) { return sdf::Circle(p, c, r); };
}
// h holds half extents, not full sizes: {3, 14} makes a bar 6 wide and 28 high.
Sdf Rect(Vec2 c, Vec2 h, float round = 0) {
  return [=](Vec2 p) { return sdf::Box(p, c, h, round); };
}
Paint Solid(Colour c) {
  return [c](Vec2) { return c; };
}

// --- the markings every lane carries ---

struct LaneStyle {
  // Evaluated at lane pixel positions, for both the left and the right rail.
  Paint rail;
  Colour trim, line, arrow;
  bool dashedLine;
};

// Corners run tip, right barb, notch, left barb. Y grows downwards, so the arrow points to the top
// of the picture: tip (256, 70) with size 26 puts the barbs at (271.6, 109) and (240.4, 109) and
// the notch at (256, 96).
std::vector<Vec2> ArrowHead(Vec2 tip, float size) {
  return {tip,
          {tip.x + size * 0.6f, tip.y + size * 1.5f},
          {tip.x, tip.y + size},
          {tip.x - size * 0.6f, tip.y + size * 1.5f}};
}

// Paints over whatever lane surface is already in the canvas. Later fills cover earlier ones, so
// the rails and their trim come last and give the lane a clean edge.
void LaneMarkings(Canvas& c, const LaneStyle& s) {
  // Positions are given for a 512-pixel lane and scaled by k, so a 256-pixel lane has k = 0.5. The
  // width also serves as the height, so the canvas must be square.
  const float S = static_cast<float>(c.Width()), k = S / 512;
  const float railW = 36 * k;
  // Central line from the throwing line up to the holes.
  if (s.dashedLine) {
    // A dash of 28 units starts every 44, which leaves gaps of 16.
    for (float y = 24 * k; y < 470 * k; y += 44 * k)
      c.Fill(Rect({S / 2, y + 14 * k}, {3 * k, 14 * k}, 2 * k), s.line, Bounds::Around({S / 2, y + 14 * k}, 20 * k));
  } else {
    // The line covers y 24 to 470, and the bounds leave 4 units to spare at each end.
    c.Fill(Rect({S / 2, 247 * k}, {3 * k, 223 * k}), s.line, {S / 2 - 6 * k, 20 * k, S / 2 + 6 * k, 474 * k});
  }
  // Three big arrows on the line, pointing at the holes.
  for (int i = 0; i < 3; ++i) {
    // The tips lie at y 70, 128 and 186.
    const auto pts = ArrowHead({S / 2, (70 + 58 * i) * k}, 26 * k);
    // Subtracting from a signed distance grows the shape, here by 1.5 pixels at any lane size
    // because the amount is not multiplied by k.
    c.Fill([pts](Vec2 p) { return sdf::Polygon(p, pts) - 1.5f; }, s.arrow,
           Bounds::Around({S / 2, (90 + 58 * i) * k}, 50 * k));
  }
  // A bowling-style V of small arrows across the lane.
  for (int i = 0; i < 7; ++i) {
    // Seven arrows split the space between the rails into eight equal steps: at 512 that is 440 /
    // 8 = 55, so x runs from 91 to 421.
    const float x = railW + (S - 2 * railW) * (i + 1) / 8.0f;
    // The middle arrow, i = 3, is farthest up at y 290; the outer two sit at 290 + 48 = 338.
    const float y = (290 + 16 * std::abs(i - 3)) * k;
    const auto pts = ArrowHead({x, y}, 15 * k);
    c.Fill([pts](Vec2 p) { return sdf::Polygon(p, pts) - 1; }, s.arrow, Bounds::Around({x, y + 12 * k}, 30 * k));
  }
  // Aiming dots and the throwing line.
  for (int i = 0; i < 9; ++i) {
    // Ten steps of 44 units at size 512 put the fifth dot exactly on the centre line, at x 256.
    const float x = railW + (S - 2 * railW) * (i + 1) / 10.0f;
    c.Fill(Circle({x, 400 * k}, 4 * k), s.line, Bounds::Around({x, 400 * k}, 8 * k));
  }
  c.Fill(Rect({S / 2, 462 * k}, {S / 2 - railW, 4 * k}), s.line);
  // Side rails with a trim strip along the lane.
  c.Fill(Rect({railW / 2, S / 2}, {railW / 2, S / 2}), s.rail);
  c.Fill(Rect({S - railW / 2, S / 2}, {railW / 2, S / 2}), s.rail);
  // The strip is centred on the rail's inner edge, so it must follow both rails or they would hide
  // half of it.
  c.Fill(Rect({railW, S / 2}, {2.5f * k, S / 2}), s.trim);
  c.Fill(Rect({S - railW, S / 2}, {2.5f * k, S / 2}), s.trim);
}

// Concentric target rings behind the holes.
void BackboardRings(Canvas& c, Colour bandA, Colour bandB, float bandAlpha, Colour stroke) {
  const float S = static_cast<float>(c.Width());
  const Vec2 centre{S / 2, S * 0.55f};
  // Drawn from the largest disc inwards, since each disc would otherwise cover the smaller ones.
  // With a bandAlpha below 1 the discs also show through one another, so the colour builds up
  // towards the middle.
  for (int i = 5; i >= 1; --i) {
    const float r = S * 0.095f * i;
    c.Fill(Circle(centre, r), WithAlpha((i % 2) ? bandA : bandB, bandAlpha));
    c.Fill([=](Vec2 p) { return sdf::Ring(p, centre, r, S / 256); }, stroke);
  }
  c.Fill(Circle(centre, S * 0.03f), stroke);
}

// --- shared swatches ---

float PeriodicFbm(float u, float v, int px, int py, uint32_t seed, int octaves = 4) {
  // Takes u and v as fractions of the tile and uses px and py as both scale and period, so 0 and 1
  // meet on the same noise value and the tile has no seam.
  return Fbm2(u * px, v * py, seed, octaves, px, py);
}

}  // namespace

// Each pixel is shaded on its own from its board's index, so a seed always gives the same wood.
// count must be at least 1, as it divides the size.
Canvas Planks(int size, int count, bool vertical, Colour base, uint32_t seed, bool nails) {
  Canvas c(size, size);
  const float S = static_cast<float>(size), w = S / count;
  c.Shade([&](Vec2 p) {
    // From here q.x runs across the boards and q.y along them; swapping the axes is all that
    // horizontal boards need.
    Vec2 q = vertical ? p : Vec2{p.y, p.x};
    const int i = static_cast<int>(q.x / w);
    const float local = q.x - i * w;
    const float joint = HashUnit(i, 0, 0, seed) * S;
    // Many periods across and only three along stretch the noise into grain, and adding i to the
    // seed gives each board its own.
    const float grain = PeriodicFbm(q.x / S, q.y / S, count * 12, 3, seed + i, 4);
    const float ring = 0.5f + 0.5f * std::sin(grain * 14 + local * 0.05f);
    Colour col = Scale(base, 0.8f + 0.35f * HashUnit(i, 1, 0, seed));
    col = Scale(col, 0.82f + 0.25f * ring);
    const float gap = std::fmin(local, w - local);
    col = Scale(col, 0.35f + 0.65f * SmoothStep(0.5f, 2.5f * S / 512, gap));
    float dj = std::fabs(q.y - joint);
    // The distance wraps round the tile: with a joint at 500 of 512, y = 4 is 496 away directly
    // but 16 across the edge.
    dj = std::fmin(dj, S - dj);
    col = Scale(col, 0.4f + 0.6f * SmoothStep(0.5f, 2.0f * S / 512, dj));
    if (!nails) return col;
    // Two nails beside each joint.
    for (float nx : {w * 0.22f, w * 0.78f}) {
      float dy = std::fabs(q.y - joint) - 8 * S / 512;
      // Nails lie 8 units to either side of the joint; the second term finds the ones that wrap
      // past the tile's edge.
      dy = std::fmin(std::fabs(dy), std::fabs(S - std::fabs(q.y - joint) - 8 * S / 512));
      const float dn = std::hypot(local - nx, dy);
      col = Mix(col, Hex(0x1a1410), 1 - SmoothStep(2.0f * S / 512, 3.2f * S / 512, dn));
    }
    return col;
  });
  return c;
}

Canvas Crystal(int size, int cells, Colour dark, Colour light, Colour glow, uint32_t seed) {
  Canvas c(size, size);
  const float S = static_cast<float>(size);
  c.Shade([&](Vec2 p) {
    const float u = p.x / S * cells, v = p.y / S * cells;
    // cells is both the scale and the period, so the pattern closes on itself at the tile's edges.
    const Cell cell = Voronoi2(u, v, seed, cells, cells);
    const float shade = (cell.id & 0xffff) / 65535.0f;
    Colour col = Mix(dark, light, shade);
    col = Scale(col, 1.15f - 0.6f * cell.f1);
    const float edge = cell.f2 - cell.f1;
    // f2 - f1 is 0 on the border between two cells, where the glow weighs 0.9; at a difference of
    // 0.1 it has dropped to about 0.05.
    col = Mix(col, glow, std::exp(-edge * 28) * 0.9f);
    return col;
  });
  return c;
}

// stripes should be even, as in the calls here; with an odd count the first and last bands share a
// colour and merge where tiles meet.
Canvas Turf(int size, int stripes, uint32_t seed) {
  Canvas c(size, size);
  const float S = static_cast<float>(size);
  c.Shade([&](Vec2 p) {
    const int band = static_cast<int>(p.y / S * stripes);
    Colour col = (band % 2) ? Hex(0x3d8b37) : Hex(0x4ea845);
    const float blades = Noise2(p.x / S * 256, p.y / S * 128, seed, 256, 128);
    const float clumps = PeriodicFbm(p.x / S, p.y / S, 8, 8, seed + 7, 3);
    return Scale(col, 0.92f + 0.12f * blades + 0.1f * clumps);
  });
  return c;
}

Canvas BrushedMetal(int size, Colour tint, uint32_t seed) {
  Canvas c(size, size);
  const float S = static_cast<float>(size);
  c.Shade([&](Vec2 p) {
    // Two periods across against 256 down draw the noise out into horizontal streaks.
    const float streak = Fbm2(p.x / S * 2, p.y / S * 256, seed, 3, 2, 256);
    return Scale(tint, 0.9f + 0.14f * streak);
  });
  return c;
}

const std::vector<TableTheme>& TableThemes() {
  // Built once and kept for the whole run, because queued jobs hold references to these themes and
  // FindTableTheme returns pointers into the vector.
  static const std::vector<TableTheme> themes = MakeThemes();
  return themes;
}

const TableTheme* FindTableTheme(const std::string& name) {
  for (const TableTheme& t : TableThemes())
    if (t.name == name) return &t;
  // A null result means the name is unknown, and the caller has to check for it, as MakeIcon does.
  return nullptr;
}

Canvas CabinetTexture(const TableTheme& t, int size) {
  const float S = static_cast<float>(size);
  if (t.name == "Pirate") {
    Canvas c = Planks(size, 8, true, Hex(0x5a3a1e), 201);
    // The rail paint captures this canvas by reference, so it must live until LaneMarkings
    // returns.
    const Canvas rail = Planks(size / 4, 1, false, Hex(0x2e1c0e), 203);
    LaneMarkings(c, {[&](Vec2 p) { return rail.Sample(p.x, p.y, true); }, t.accent, t.accent, Hex(0xe8bf45), true});
    return c;
  }
  if (t.name == "Quorvane") {
    Canvas c = Crystal(size, 9, Hex(0x2a0f4a), Hex(0x6a2f9a), Hex(0x2de0c8), 211);
    LaneMarkings(c, {Solid(Hex(0x170629)), t.accent, Hex(0x7ff7e6), t.accent, false});
    return c;
  }
  if (t.name == "Classic") {
    Canvas c = Planks(size, 14, true, Hex(0xf1e0bc), 221, false);
    // Red arcade side panels with a cream pinstripe.
    LaneMarkings(c, {[S](Vec2 p) {
                       // Measuring from the nearer side lets one formula serve both rails; the
                       // pinstripe is centred 18 units in, the middle of the 36-unit rail.
                       const float edge = std::fmin(p.x, S - p.x);
                       return std::fabs(edge - 18 * S / 512) < 2 * S / 512 ? Hex(0xf3e6c8) : Hex(0xc8102e);
                     },
                     Hex(0x8a0b1f), Hex(0xc8102e), Hex(0xc8102e), false});
    return c;
  }
  if (t.name == "Sports") {
    Canvas c = Turf(size, 8, 231);
    // Court lines: side lines and a centre circle around the aiming arrows.
    const Colour white = Hex(0xf4f4f0);
    // The court lines go down before LaneMarkings so that the arrows and rails lie on top of them.
    c.Fill([S](Vec2 p) { return sdf::Ring(p, {S / 2, S * 0.6f}, S * 0.16f, S / 256); }, white);
    for (float x : {S * 0.16f, S * 0.84f}) c.Fill(Rect({x, S / 2}, {S / 256, S / 2}), white);
    c.Fill(Rect({S / 2, S * 0.6f}, {S * 0.34f, S / 256}), white);
    LaneMarkings(c, {Solid(Hex(0x1b4f8a)), white, white, white, false});
    return c;
  }
  // Jubilon: deep blue lane with silver markings and brushed silver rails.
  Canvas c(size, size);
  c.Shade([S](Vec2 p) {
    const float sheen = 0.5f + 0.5f * std::sin((p.x + p.y) / S * kPi * 6);
    // The blend weight stays between 0.3 and 0.85, so neither blue appears pure.
    return Mix(Hex(0x0f3c8f), Hex(0x1c5fc8), 0.3f + 0.25f * sheen + 0.3f * p.y / S);
  });
  const Canvas rail = BrushedMetal(size / 4, Hex(0xc9d1dc), 241);
  // x and y are swapped to turn the metal's horizontal streaks along the rail.
  LaneMarkings(c, {[&](Vec2 p) { return rail.Sample(p.y, p.x, true); }, Hex(0x6f7a88), Hex(0xdde3ea),
                   Hex(0xe9edf2), true});
  return c;
}

Canvas BackboardTexture(const TableTheme& t, int size) {
  if (t.name == "Pirate") {
    Canvas c = Planks(size, 6, false, Hex(0x4a2e16), 301);
    BackboardRings(c, Hex(0x2b1a0e), Hex(0x6b4524), 0.55f, t.accent);
    return c;
  }
  if (t.name == "Quorvane") {
    Canvas c = Crystal(size, 7, Hex(0x1c0833), Hex(0x4a1f7a), Hex(0x2de0c8), 311);
    BackboardRings(c, Hex(0x12041f), Hex(0x5a2a8a), 0.6f, t.accent);
    return c;
  }
  if (t.name == "Classic") {
    Canvas c(size, size, Hex(0xf3e6c8));
    // With full opacity each disc hides the one beneath, leaving plain red and cream bands.
    BackboardRings(c, Hex(0xc8102e), Hex(0xf3e6c8), 1.0f, Hex(0x8a0b1f));
    return c;
  }
  if (t.name == "Sports") {
    Canvas c = Turf(size, 6, 331);
    BackboardRings(c, Hex(0x2a6f28), Hex(0x5fbf55), 0.6f, Hex(0xf4f4f0));
    return c;
  }
  Canvas c = BrushedMetal(size, Hex(0x1546a0), 341);
  BackboardRings(c, Hex(0x0b2766), Hex(0xb8c2ce), 0.7f, Hex(0xe9edf2));
  return c;
}

Canvas WallTile(const TableTheme& t, int size) {
  const float S = static_cast<float>(size);
  if (t.name == "Pirate") {
    Canvas c = Planks(size, 6, true, Hex(0x3e2614), 401);
    // A brass porthole in the middle of every tile.
    const Vec2 m{S / 2, S / 2};
    c.Fill(Circle(m, S * 0.17f), [&](Vec2 p) {
      const float g = Clamp01((p.y - m.y) / (S * 0.34f) + 0.5f);
      return Mix(Hex(0x3f8fa6), Hex(0x0c2a38), g);
    });
    // The brass ring is painted after the glass and covers its rim.
    c.Fill([&](Vec2 p) { return sdf::Ring(p, m, S * 0.18f, S * 0.03f); },
           [&](Vec2 p) { return Mix(Hex(0xf0d27a), Hex(0x8a6414), Clamp01((p.y - m.y + S * 0.2f) / (S * 0.4f))); });
    for (int i = 0; i < 8; ++i) {
      const float a = i * kPi / 4;
      c.Fill(Circle(m + Vec2{std::cos(a), std::sin(a)} * (S * 0.18f), S * 0.012f), Hex(0x5a400c));
    }
    c.Fill([&](Vec2 p) { return sdf::Ellipse(p, m + Vec2{-S * 0.06f, -S * 0.07f}, {S * 0.05f, S * 0.025f}, -0.6f); },
           WithAlpha(Hex(0xffffff), 0.5f));
    return c;
  }
  if (t.name == "Quorvane") return Crystal(size, 6, Hex(0x1c0833), Hex(0x3d1a66), Hex(0x25b8a6), 411);
  if (t.name == "Classic") {
    Canvas c(size, size);
    c.Shade([S](Vec2 p) {
      const float u = p.x / S * 8;
      const float f = u - std::floor(u);
      Colour col = (static_cast<int>(u) % 2) ? Hex(0xf3e6c8) : Hex(0xb5121b);
      // Testing f near 0 and near 1 puts half of each gold line on either side of a stripe
      // boundary, including the one at the tile's edge.
      if (std::fabs(f) < 0.04f || std::fabs(f - 1) < 0.04f) col = Hex(0xe8b64a);
      return Scale(col, 0.94f + 0.08f * Fbm2(p.x / S * 16, p.y / S * 16, 421, 3, 16, 16));
    });
    return c;
  }
  if (t.name == "Sports") {
    Canvas c(size, size);
    // Arena wall padding: four green panels, a white stripe across.
    c.Shade([S](Vec2 p) {
      const float fx = std::fmod(p.x, S / 2), fy = std::fmod(p.y, S / 2);
      // Distance to the nearest panel edge. The tile's own border counts as an edge too, so
      // repeated tiles join along a seam like any other.
      const float seam = std::fmin(std::fmin(fx, S / 2 - fx), std::fmin(fy, S / 2 - fy));
      Colour col = Hex(0x1f6b2a);
      col = Scale(col, 0.55f + 0.45f * SmoothStep(0.0f, S * 0.02f, seam));
      const float stripe = std::fabs(p.y - S / 2);
      // The test is on the distance from the middle, so it paints two bands, one above and one
      // below it; at 256 pixels each covers distances of about 13 to 23.
      if (stripe > S * 0.05f && stripe < S * 0.09f) col = Hex(0xf4f4f0);
      return Scale(col, 0.95f + 0.06f * Noise2(p.x / S * 64, p.y / S * 64, 431, 64, 64));
    });
    return c;
  }
  Canvas c(size, size);
  const Canvas metal = BrushedMetal(size, Hex(0xc9d1dc), 441);
  c.Shade([&](Vec2 p) {
    // Moving one tile sideways or down adds exactly four periods to x + y, so the diagonal stripes
    // carry on across the edge.
    const float period = S / 4;
    const float d = std::fmod(p.x + p.y, period) / period;
    if (d < 0.5f) return Mix(Hex(0x0f3c8f), Hex(0x1c5fc8), d * 2);
    return metal.At(static_cast<int>(p.x), static_cast<int>(p.y));
  });
  return c;
}

Canvas FloorTile(const TableTheme& t, int size) {
  const float S = static_cast<float>(size);
  if (t.name == "Pirate") return Planks(size, 6, false, Hex(0x6b4524), 501);
  if (t.name == "Quorvane") {
    Canvas c(size, size);
    c.Shade([S](Vec2 p) {
      const float fx = std::fmod(p.x, S / 2), fy = std::fmod(p.y, S / 2);
      const float seam = std::fmin(std::fmin(fx, S / 2 - fx), std::fmin(fy, S / 2 - fy));
      Colour col = Scale(Hex(0x221338), 0.85f + 0.2f * Fbm2(p.x / S * 8, p.y / S * 8, 511, 4, 8, 8));
      // Noise crosses zero along thin winding curves, and its absolute value is small only there,
      // which makes the veins.
      const float vein = std::fabs(Fbm2(p.x / S * 4, p.y / S * 4, 513, 4, 4, 4));
      col = Mix(col, Hex(0x2de0c8), (1 - SmoothStep(0.0f, 0.03f, vein)) * 0.8f);
      // The seam is applied last so that it darkens the veins as well.
      return Scale(col, 0.5f + 0.5f * SmoothStep(0.0f, S * 0.012f, seam));
    });
    return c;
  }
  if (t.name == "Classic") {
    Canvas c(size, size);
    c.Shade([S](Vec2 p) {
      const int i = static_cast<int>(p.x / S * 4), j = static_cast<int>(p.y / S * 4);
      // Four squares each way, an even number, keep the colours alternating from one tile to the
      // next.
      const Colour col = ((i + j) % 2) ? Hex(0xf3e6c8) : Hex(0xb5121b);
      return Scale(col, 0.93f + 0.1f * Fbm2(p.x / S * 16, p.y / S * 16, 521, 3, 16, 16));
    });
    return c;
  }
  if (t.name == "Sports") {
    Canvas c = Turf(size, 4, 531);
    c.Fill(Rect({S / 2, S / 2}, {S, S / 128}), Hex(0xf4f4f0));
    return c;
  }
  Canvas c(size, size);
  const Canvas metal = BrushedMetal(size, Hex(0xb8c2ce), 541);
  c.Shade([&](Vec2 p) {
    const int i = static_cast<int>(p.x / S * 2), j = static_cast<int>(p.y / S * 2);
    const float fx = std::fmod(p.x, S / 2), fy = std::fmod(p.y, S / 2);
    const float seam = std::fmin(std::fmin(fx, S / 2 - fx), std::fmin(fy, S / 2 - fy));
    // metal has the tile's own size, so cutting the position down to whole pixels stays within it.
    Colour col = ((i + j) % 2) ? metal.At(static_cast<int>(p.x), static_cast<int>(p.y))
                               : Mix(Hex(0x0f3c8f), Hex(0x1546a0), fy / (S / 2));
    return Scale(col, 0.55f + 0.45f * SmoothStep(0.0f, S * 0.01f, seam));
  });
  return c;
}

void AddTableTextures(Jobs& jobs) {
  for (const TableTheme& t : TableThemes()) {
    // The job runs after this loop has ended; capturing t by reference works because it refers to
    // an element of the static list, not to a local copy.
    jobs.Png(t.cabinetPath, [&t] { return CabinetTexture(t, 512); });
    // The backboard stands at the far end of the lane: a texel covers under half a pixel of the 3D
    // scene there at every screen shape, even on a tablet, so 256 pixels show all a player can see.
    jobs.Png(t.backboardPath, [&t] { return BackboardTexture(t, 256); });
    // The room's tiles repeat (floor 6 × 4, wall 2 × 1): 256 pixels suffice.
    jobs.Png(t.wallPath, [&t] { return WallTile(t, 256); });
    jobs.Png(t.floorPath, [&t] { return FloorTile(t, 256); });
  }
}

}  // namespace assetgen
