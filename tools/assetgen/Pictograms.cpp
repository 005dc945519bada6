// Every pictogram is drawn in a 100 × 100 design box (y down) that the pen
// maps onto the icon, so the shapes below read in those units.
#include "Pictograms.h"

#include <cmath>
#include <map>
#include <stdexcept>

#include "Text.h"

namespace assetgen {
namespace {

// A saturated rainbow colour; hue 0..1 wraps.
Colour Hue(float h) {
  // Subtracting the floor also wraps negative input, which the atan2-based callers pass: -0.25
  // becomes 0.75.
  h = h - std::floor(h);
  // Each channel is a clamped trapezoid over six sectors. At h = 0 the terms are 2, 0 and -2,
  // which clamp to pure red; at h = 1/3 they are 0, 2 and 0, which give green.
  const float r = Clamp01(std::fabs(h * 6 - 3) - 1), g = Clamp01(2 - std::fabs(h * 6 - 2)),
              b = Clamp01(2 - std::fabs(h * 6 - 4));
  // Channels end up between 0.12 and 0.95, so no hue reaches full black or full white in a
  // channel.
  return {0.12f + 0.83f * r, 0.12f + 0.83f * g, 0.12f + 0.83f * b, 1};
}

const Colour kInk = Hex(0x1a1a1a, 0.75f);
const Colour kGold = Hex(0xffc107);
const Colour kWhite = Hex(0xfafafa);

// Translates between the design box and canvas pixels for one icon. Later calls paint over earlier
// ones, so a pictogram has to issue its shapes from back to front. The pen holds the canvas by
// reference and must not outlive it.
class Pen {
 public:
  // k_ is pixels per design unit, so a size of 128 gives 1.28. Local divides by it, so size must
  // not be zero.
  Pen(Canvas& c, Vec2 centre, float size) : c_(c), centre_(centre), k_(size / 100) {}

  // Inverse of ToCanvas. With centre (64, 64) and size 128, pixel (128, 64) is 64 / 1.28 = 50
  // units right of the middle and lands on (100, 50).
  Vec2 Local(Vec2 p) const { return (p - centre_) * (1 / k_) + Vec2{50, 50}; }
  Vec2 ToCanvas(Vec2 q) const { return (q - Vec2{50, 50}) * k_ + centre_; }

  // Fills a design-space shape, with a dark outline so it stands out from
  // the icon's background.
  void Shape(const Sdf& local, const Paint& paint, bool outline = true) {
    // The bounds reach 55 units each way instead of 50, covering design coordinates -5 to 105.
    // That leaves room for the outline and for shapes that poke slightly out of the box.
    const Bounds b{centre_.x - 55 * k_, centre_.y - 55 * k_, centre_.x + 55 * k_, centre_.y + 55 * k_};
    // Distances come back in design units, so they are multiplied by k_ to become pixels. Taking
    // off 1.6 afterwards grows the silhouette by 1.6 pixels whatever the icon size. The ink goes
    // down first and the fill then covers all but that rim.
    if (outline) c_.Fill([&](Vec2 p) { return local(Local(p)) * k_ - 1.6f; }, kInk, b);
    c_.Fill([&](Vec2 p) { return local(Local(p)) * k_; }, [&](Vec2 p) { return paint(Local(p)); }, b);
  }
  // Wraps the flat colour in a constant paint and hands over to the overload above, so both kinds
  // of fill share the same outline and bounds.
  void Shape(const Sdf& local, Colour colour, bool outline = true) {
    Shape(local, [colour](Vec2) { return colour; }, outline);
  }
  // Position and box are in design units. The position goes through ToCanvas, but the box is an
  // extent and is only scaled. The 1-pixel outline does not scale with the icon.
  void Text(const std::string& text, Vec2 at, Vec2 box, Colour colour) {
    TextStyle style;
    style.top = style.bottom = colour;
    style.outline = kInk;
    style.outlinePx = 1;
    DrawTextFit(c_, text, ToCanvas(at), box * k_, style);
  }

 private:
  Canvas& c_;
  Vec2 centre_;
  float k_;
};

// This and the following helpers bind their parameters by value into a distance function, so the
// result stays valid after the temporaries in a pictogram are gone.
Sdf Circle(Vec2 c, float r) {
  return [=](Vec2 p) { return sdf::Circle(p, c, r); };
}
Sdf Ring(Vec2 c, float r, float hw) {
  return [=](Vec2 p) { return sdf::Ring(p, c, r, hw); };
}
// h holds half extents: centre y 64 with h.y 22 covers 42 to 86. Callers shading a box with Lit
// rely on this to work out its top and bottom.
Sdf Box(Vec2 c, Vec2 h, float round = 0, float angle = 0) {
  return [=](Vec2 p) { return sdf::Box(p, c, h, round, angle); };
}
Sdf Capsule(Vec2 a, Vec2 b, float r) {
  return [=](Vec2 p) { return sdf::Capsule(p, a, b, r); };
}
Sdf Ellipse(Vec2 c, Vec2 r, float angle = 0) {
  return [=](Vec2 p) { return sdf::Ellipse(p, c, r, angle); };
}
// Subtracting round pushes the edge outwards by that many units and softens the corners, so a
// rounded polygon is larger than its points suggest.
Sdf Poly(std::vector<Vec2> pts, float round = 0) {
  return [pts = std::move(pts), round](Vec2 p) { return sdf::Polygon(p, pts) - round; };
}
// Angles are in radians and y points down, so 0 to kPi is the lower half of a circle and kPi to 2
// * kPi the upper half.
Sdf Arc(Vec2 c, float r, float a0, float a1, float hw) {
  return [=](Vec2 p) { return sdf::Arc(p, c, r, a0, a1, hw); };
}
// The minimum of two distances covers both shapes. Joining parts this way before calling
// Pen::Shape gives one outline round the whole silhouette; separate calls would draw ink across
// the joint.
Sdf Union(Sdf a, Sdf b) {
  return [=](Vec2 p) { return std::min(a(p), b(p)); };
}
// Top-lit shading of a colour: lighter above, darker below.
Paint Lit(Colour c, float top = 0, float bottom = 100) {
  // The factor runs from 1.2 at top to 0.8 at bottom and holds beyond them: Lit(c, 20, 80) leaves
  // c unchanged at y = 50. Callers mostly pass the part's own extent to get the full gradient on
  // it. top and bottom must differ, as their difference is the divisor.
  return [=](Vec2 p) { return Scale(c, 1.2f - 0.4f * Clamp01((p.y - top) / (bottom - top))); };
}
Paint Rainbow(Vec2 centre) {
  // The angle comes out as -0.5 to 0.5 of a turn and Hue wraps the negative half. Both ends name
  // the same hue, so no seam shows on the left.
  return [=](Vec2 p) { return Hue(std::atan2(p.y - centre.y, p.x - centre.x) / (2 * kPi)); };
}

// y is the height of the two lobes, which lets the goatee, the plain mustache and the disguise
// place the same shape at 38, 52 and 78.
void Mustache(Pen& pen, float y, Colour c) {
  // The lobes overlap around x = 50, and the union keeps ink out of that middle joint.
  pen.Shape(Union(Ellipse({38, y}, {15, 8}, -0.3f), Ellipse({62, y}, {15, 8}, 0.3f)), c);
  pen.Shape(Arc({20, y - 8}, 8, 0.3f, 3.6f, 3), c, false);
  // Mirror image of the left curl: an angle a becomes kPi - a, so 0.3 to 3.6 turns into -0.46 to
  // 2.84. Change both arcs together. Neither has an outline, so they run into the lobes without a
  // dark line.
  pen.Shape(Arc({80, y - 8}, 8, -0.46f, 2.84f, 3), c, false);
}

// Takes a Paint instead of a Colour so that one frame shape serves both a flat tint and the
// rainbow. hw sets how thick the rims are.
void Glasses(Pen& pen, const Paint& frame, float hw) {
  pen.Shape(Union(Ring({32, 50}, 15, hw), Ring({68, 50}, 15, hw)), frame);
  // The bridge is an upper half circle ending at x = 43 and 57. Those ends lie over the rims, and
  // leaving out the outline makes the join look solid.
  pen.Shape(Arc({50, 52}, 7, kPi, 2 * kPi, 2.5f), frame, false);
}

// The crown goes first because the brim has to cover its lower half.
void Tricorn(Pen& pen, Colour c) {
  pen.Shape(Ellipse({50, 50}, {24, 20}), Lit(c, 30, 70));
  pen.Shape(Poly({{6, 60}, {50, 44}, {94, 60}, {82, 76}, {50, 66}, {18, 76}}, 2), Lit(c, 44, 76));
}

void ShipWheel(Pen& pen, Colour wood) {
  for (int i = 0; i < 8; ++i) {
    const float a = i * kPi / 4;
    const Vec2 d{std::cos(a), std::sin(a)};
    // Spokes run out to 46 units, past the rim's outer edge at 31 + 6 = 37, and the excess forms
    // the handles. They are drawn before the rim and hub, which cover the crossing and the inner
    // ends.
    pen.Shape(Capsule(Vec2{50, 50} + d * 10, Vec2{50, 50} + d * 46, 4), wood);
  }
  pen.Shape(Ring({50, 50}, 31, 6), Lit(wood));
  pen.Shape(Circle({50, 50}, 9), kGold);
}

// Shank, bend and barb are combined into one distance function so they share a single outline and
// gradient. The arc has radius 16 about x = 42, so it starts at the shank's x = 58 and ends at x =
// 26, the middle of the barb's base.
void Hook(Pen& pen, Colour metal, bool fancy) {
  pen.Shape([](Vec2 p) {
    float d = sdf::Capsule(p, {58, 28}, {58, 62}, 5);
    d = std::min(d, sdf::Arc(p, {42, 62}, 16, 0, kPi, 5));
    return std::min(d, sdf::Polygon(p, {{26, 42}, {20, 64}, {32, 64}}));
  }, Lit(metal, 20, 80));
  // Drawn after the metal so that it hides the rounded top of the shank.
  pen.Shape(Box({58, 20}, {20, 10}, 4), Lit(fancy ? Hex(0x6a1b9a) : Hex(0x6d4c41), 10, 30));
  if (fancy) {
    pen.Shape(Box({58, 20}, {20, 2.5f}), kGold, false);
    pen.Shape(Circle({58, 20}, 5), Hex(0xe53935));
  }
}

// The grip is painted over the barrel, so their order matters. The fancy variant only adds gold on
// top and leaves the base shapes alone.
void Pistol(Pen& pen, Colour wood, bool fancy) {
  pen.Shape(Box({52, 36}, {38, 7}, 3), Lit(Hex(0x78909c), 28, 44));
  pen.Shape(Poly({{22, 34}, {46, 34}, {40, 52}, {30, 84}, {14, 80}, {22, 52}}, 2), Lit(wood, 34, 84));
  pen.Shape(Ring({44, 54}, 7, 2.2f), Hex(0x455a64), false);
  pen.Shape(Capsule({26, 30}, {32, 22}, 3), Hex(0x455a64));
  if (fancy) {
    pen.Shape(Box({52, 36}, {38, 1.8f}), kGold, false);
    pen.Shape(Circle({22, 78}, 5), kGold);
  }
}

void Chest(Pen& pen, Colour wood, bool fancy) {
  pen.Shape(Box({50, 64}, {38, 22}, 3), Lit(wood, 42, 86));
  // The maximum of two distances is their intersection. Here it keeps the part of the ellipse
  // above y = 42, a dome from 22 to 42 that sits exactly on the body's top edge at 64 - 22 = 42.
  const Sdf lid = [](Vec2 p) { return std::max(sdf::Ellipse(p, {50, 42}, {38, 20}), p.y - 42); };
  pen.Shape(lid, Lit(Scale(wood, 1.15f), 22, 42));
  const Colour band = fancy ? kGold : Hex(0x37474f);
  // The bands run from y = 24 to 88, across the seam between lid and body, so they have to follow
  // both.
  for (float x : {24.0f, 76.0f}) pen.Shape(Box({x, 56}, {4, 32}), band, false);
  pen.Shape(Box({50, 46}, {38, 3}), band, false);
  pen.Shape(Box({50, 54}, {7, 8}, 2), kGold);
  if (fancy)
    for (float x : {37.0f, 63.0f}) pen.Shape(Circle({x, 70}, 4.5f), Hex(0xe53935));
}

void Bracelet(Pen& pen, const Paint& paint) {
  pen.Shape(Ring({50, 50}, 30, 9), paint);
  // Between 3.6 and 4.6 radians with y down the arc lies on the upper left, where it reads as a
  // glint on the band.
  pen.Shape(Arc({50, 50}, 30, 3.6f, 4.6f, 3), WithAlpha(kWhite, 0.7f), false);
}

using Draw = std::function<void(Pen&, Colour)>;

// Maps each key to the function that draws it. The table is built on the first call and shared
// from then on. Several entries leave the tint parameter unnamed because their colours are fixed,
// so the tint passed for those keys has no effect.
const std::map<std::string, Draw>& Pictograms() {
  static const std::map<std::string, Draw> table = {
      {"cottoncandy",
       [](Pen& p, Colour t) {
         p.Shape(Poly({{40, 58}, {60, 58}, {50, 96}}), Hex(0xe8c98f));
         Sdf cloud = Circle({50, 40}, 22);
         // The first element is spelled as a tuple of floats to settle the list's type; the plain
         // braces after it are converted to that type.
         for (auto [x, y, r] : {std::tuple{32.0f, 48.0f, 15.0f}, {68, 48, 15}, {38, 26, 14}, {62, 26, 14}})
           cloud = Union(cloud, Circle({x, y}, r));
         p.Shape(cloud, Lit(t, 4, 64));
       }},
      {"lollipop",
       [](Pen& p, Colour) {
         p.Shape(Capsule({50, 60}, {50, 97}, 3.5f), kWhite);
         p.Shape(Circle({50, 38}, 32), [](Vec2 q) {
           // Adding radius / 28 to the angle bends the colour sectors into a spiral that makes one
           // turn every 28 units. Rounding down to sixths gives flat bands: at angle 0 and radius
           // 14 the sum is 0.5, which stays 3/6 and comes out cyan.
           const float a = std::atan2(q.y - 38, q.x - 50) / (2 * kPi);
           return Hue(std::floor((a + Length(q - Vec2{50, 38}) / 28) * 6) / 6);
         });
       }},
      {"jawbreakers",
       [](Pen& p, Colour) {
         for (auto [x, y, c] : {std::tuple{34.0f, 64.0f, 0xe53935u}, {66, 64, 0x1e88e5u}, {50, 36, 0xfdd835u}}) {
           // Each ball is shaded over its own height, y - 17 to y + 17, so the upper one is not
           // simply lighter than the lower two.
           p.Shape(Circle({x, y}, 17), Lit(Hex(c), y - 17, y + 17));
           p.Shape(Circle({x - 6, y - 6}, 4), WithAlpha(kWhite, 0.8f), false);
         }
       }},
      {"goatee",
       [](Pen& p, Colour t) {
         p.Shape(Poly({{32, 44}, {68, 44}, {62, 70}, {50, 96}, {38, 70}}, 4), Lit(t, 40, 96));
         p.Shape(Ellipse({50, 50}, {10, 3.5f}), Hex(0xb71c1c), false);
         // The mustache comes last because its lobes hang over the top edge of the beard.
         Mustache(p, 38, t);
       }},
      {"mustache", [](Pen& p, Colour t) { Mustache(p, 52, t); }},
      {"disguise",
       [](Pen& p, Colour t) {
         p.Shape(Capsule({20, 28}, {42, 24}, 4), t);
         p.Shape(Capsule({58, 24}, {80, 28}, 4), t);
         // Glasses expects a Paint, so the tint is wrapped in a function that ignores the
         // position.
         Glasses(p, [t](Vec2) { return t; }, 3);
         // Painted after the glasses so that the top of the nose lies over the bridge.
         p.Shape(Ellipse({50, 60}, {10, 14}), Hex(0xf1b58f));
         Mustache(p, 78, t);
       }},
      {"glasses3d",
       [](Pen& p, Colour t) {
         p.Shape(Box({50, 50}, {44, 18}, 6), t);
         p.Shape(Box({30, 50}, {14, 11}, 3), Hex(0xe53935), false);
         p.Shape(Box({70, 50}, {14, 11}, 3), Hex(0x00bcd4), false);
       }},
      {"glassesrainbow", [](Pen& p, Colour) { Glasses(p, [](Vec2 q) { return Hue(q.x / 100); }, 5); }},
      {"doodoo",
       [](Pen& p, Colour t) {
         // The tiers are stacked from the bottom up, each overlapping the one below. Each Lit
         // range is the tier's own extent, here 82 - 12 = 70 to 82 + 12 = 94.
         p.Shape(Ellipse({50, 82}, {36, 12}), Lit(t, 70, 94));
         p.Shape(Ellipse({50, 66}, {27, 11}), Lit(t, 55, 77));
         p.Shape(Ellipse({50, 51}, {19, 10}), Lit(t, 41, 61));
         p.Shape(Poly({{38, 46}, {62, 46}, {52, 24}}, 3), Lit(t, 24, 46));
       }},
      {"fingertrap",
       [](Pen& p, Colour t) {
         p.Shape(Capsule({12, 50}, {88, 50}, 13), [t](Vec2 q) {
           // x + y is constant along a diagonal, which gives slanted stripes 8 units wide: (20,
           // 50) falls in stripe 8 and is red, (28, 50) in stripe 9 and takes the tint.
           return (static_cast<int>(std::floor((q.x + q.y) / 8)) % 2) ? t : Hex(0xe53935);
         });
       }},
      {"foamfinger",
       [](Pen& p, Colour t) {
         p.Shape(Union(Box({50, 70}, {24, 24}, 9), Capsule({50, 18}, {50, 56}, 10)), Lit(t));
         // The thumb is a separate shape so that its outline sets it off from the hand. Both use
         // Lit's default range, so their shading agrees at equal heights.
         p.Shape(Capsule({28, 64}, {18, 50}, 7), Lit(t));
         p.Text("#1", {50, 72}, {40, 30}, Hex(0x0d47a1));
       }},
      {"teeth",
       [](Pen& p, Colour t) {
         p.Shape(Box({46, 50}, {36, 24}, 18), Hex(0xe57373));
         for (int i = 0; i < 5; ++i) {
           // Centres are 11 apart and teeth 10 wide, which leaves one unit of gum between
           // neighbours.
           p.Shape(Box({24.0f + 11 * i, 40}, {5, 7}, 2), t);
           p.Shape(Box({24.0f + 11 * i, 60}, {5, 7}, 2), t);
         }
         p.Shape(Capsule({82, 50}, {92, 50}, 3), kGold);
         p.Shape(Union(Circle({94, 40}, 6), Circle({94, 60}, 6)), kGold);
       }},
      {"bracelet",
       [](Pen& p, Colour t) {
         p.Shape(Ring({42, 46}, 26, 5), Lit(t));
         p.Shape(Ring({58, 56}, 26, 5), Lit(Scale(t, 0.75f)));
       }},
      {"braceletrainbow", [](Pen& p, Colour) { Bracelet(p, Rainbow({50, 50})); }},
      {"trophy",
       [](Pen& p, Colour t) {
         // Left and right half circles for the handles, drawn first so that the cup covers their
         // inner ends.
         p.Shape(Union(Arc({22, 34}, 11, kPi / 2, 3 * kPi / 2, 3.5f), Arc({78, 34}, 11, -kPi / 2, kPi / 2, 3.5f)), t);
         p.Shape(Poly({{22, 16}, {78, 16}, {72, 46}, {58, 58}, {42, 58}, {28, 46}}, 2), Lit(t, 16, 58));
         p.Shape(Box({50, 68}, {6, 10}), Lit(t, 58, 78));
         p.Shape(Box({50, 84}, {22, 7}, 2), Lit(Hex(0x6d4c41), 76, 92));
       }},
      {"jumprope",
       [](Pen& p, Colour t) {
         // Radius 32 about (50, 36) puts the rope's ends at x = 18 and 82, y = 36, exactly where
         // the two handles begin.
         p.Shape(Arc({50, 36}, 32, 0, kPi, 2.5f), t);
         p.Shape(Capsule({18, 36}, {18, 10}, 6), Hex(0xe53935));
         p.Shape(Capsule({82, 36}, {82, 10}, 6), Hex(0xe53935));
       }},
      {"laser1",
       [](Pen& p, Colour t) {
         // The beam starts at (74, 26), inside the rounded tip of the body, which is drawn next
         // and hides that end.
         p.Shape(Capsule({74, 26}, {98, 2}, 2), Hex(0xff1744), false);
         p.Shape(Capsule({18, 82}, {70, 30}, 9), Lit(t));
         p.Shape(Circle({46, 54}, 4), Hex(0xc62828));
       }},
      {"laser2",
       [](Pen& p, Colour t) {
         p.Shape(Capsule({74, 26}, {98, 2}, 2), Hex(0xff1744), false);
         p.Shape(Capsule({18, 82}, {70, 30}, 9), Lit(t));
         // Button centres must satisfy x + y = 100 to stay on the body's axis, as 40 + 60 and 52 +
         // 48 do.
         p.Shape(Circle({40, 60}, 4), Hex(0xc62828));
         p.Shape(Circle({52, 48}, 4), Hex(0x2e7d32));
       }},
      {"footbag",
       [](Pen& p, Colour) {
         p.Shape(Circle({50, 50}, 34), [](Vec2 q) {
           // Adding 0.5 moves the turn to 0..1 before it is cut into six flat panels of 60
           // degrees. An angle of exactly kPi yields 1, which Hue wraps to the same red as the
           // first panel.
           return Hue(std::floor((std::atan2(q.y - 50, q.x - 50) / (2 * kPi) + 0.5f) * 6) / 6);
         });
         p.Shape(Ring({50, 50}, 14, 1.5f), kInk, false);
       }},
      {"frisbee",
       [](Pen& p, Colour t) {
         p.Shape(Ellipse({50, 54}, {44, 18}), Lit(Scale(t, 0.7f), 40, 70));
         p.Shape(Ellipse({50, 50}, {40, 15}), Lit(t, 36, 64));
         p.Shape(Ellipse({50, 50}, {24, 8}), WithAlpha(kWhite, 0.35f), false);
       }},
      {"dinosaur",
       [](Pen& p, Colour t) {
         // Body, neck, head, tail and legs are gathered into one distance function first, so a
         // single call outlines the whole animal without ink at the joints.
         Sdf body = Ellipse({56, 60}, {26, 16});
         body = Union(body, Capsule({40, 54}, {24, 20}, 7));
         body = Union(body, Ellipse({20, 18}, {10, 7}));
         body = Union(body, Capsule({76, 62}, {96, 76}, 5));
         for (float x : {40.0f, 50.0f, 64.0f, 74.0f}) body = Union(body, Box({x, 78}, {4, 10}, 2));
         p.Shape(body, Lit(t, 10, 88));
         p.Shape(Circle({18, 16}, 2), Hex(0x111111), false);
       }},
      {"paratrooper",
       [](Pen& p, Colour t) {
         // The lines go first: the canopy then hides their upper ends at y = 40 and the head their
         // meeting point at (50, 72).
         for (float x : {18.0f, 50.0f, 82.0f}) p.Shape(Capsule({x, 40}, {50, 72}, 1), kInk, false);
         // Intersecting with y <= 42 leaves the upper half disc, x from 16 to 84. Its 68 units
         // divided by 11.4 give six panels. The cast truncates towards zero, so a point just left
         // of 16 still belongs to panel 0.
         p.Shape([](Vec2 q) { return std::max(sdf::Circle(q, {50, 42}, 34), q.y - 42); },
                 [](Vec2 q) { return (static_cast<int>((q.x - 16) / 11.4f) % 2) ? kWhite : Hex(0xe53935); });
         p.Shape(Circle({50, 74}, 5), t);
         p.Shape(Capsule({50, 80}, {50, 92}, 5), t);
       }},
      {"duck",
       [](Pen& p, Colour t) {
         p.Shape(Union(Ellipse({56, 64}, {34, 20}), Circle({36, 36}, 17)), Lit(t, 18, 84));
         p.Shape(Poly({{20, 34}, {4, 42}, {20, 48}}, 1), Hex(0xff9800));
         p.Shape(Circle({32, 32}, 3), Hex(0x111111), false);
         p.Shape(Ellipse({62, 60}, {14, 8}, 0.3f), Scale(t, 0.85f), false);
       }},
      {"bear",
       [](Pen& p, Colour t) {
         p.Shape(Union(Circle({50, 44}, 26), Union(Circle({28, 22}, 10), Circle({72, 22}, 10))), Lit(t, 12, 70));
         p.Shape(Ellipse({50, 54}, {12, 9}), Scale(t, 1.3f), false);
         p.Shape(Ellipse({50, 50}, {5, 3.5f}), Hex(0x111111), false);
         p.Shape(Union(Circle({40, 38}, 3), Circle({60, 38}, 3)), Hex(0x111111), false);
         // Shared by the band and the hanging end, so the 7-unit stripes line up where the two
         // boxes overlap.
         const Paint scarf = [](Vec2 q) { return (static_cast<int>(q.x / 7) % 2) ? Hex(0xd32f2f) : kWhite; };
         p.Shape(Box({50, 76}, {30, 7}, 3), scarf);
         p.Shape(Box({66, 88}, {6, 10}, 2), scarf);
       }},
      {"car",
       [](Pen& p, Colour t) {
         p.Shape(Box({52, 52}, {20, 9}, 6), WithAlpha(Hex(0x90caf9), 0.9f));
         // Reaches up to y = 56 over the cabin, whose lower edge at 61 disappears behind it.
         p.Shape(Box({50, 66}, {44, 10}, 6), Lit(t, 56, 76));
         for (float x : {26.0f, 74.0f}) {
           p.Shape(Circle({x, 78}, 11), Hex(0x212121));
           p.Shape(Circle({x, 78}, 4.5f), kGold, false);
         }
       }},
      {"compass",
       [](Pen& p, Colour t) {
         p.Shape(Circle({50, 50}, 40), t);
         p.Shape(Ring({50, 50}, 36, 3), Hex(0x5b3a1c), false);
         p.Shape(Poly(sdf::StarPoints({50, 50}, 32, 7, 4)), Hex(0x3b2412), false);
         p.Shape(Poly({{50, 16}, {57, 50}, {43, 50}}), Hex(0xc62828), false);
       }},
      {"flask",
       [](Pen& p, Colour t) {
         p.Shape(Box({50, 22}, {8, 7}, 2), Hex(0x455a64));
         p.Shape(Box({50, 58}, {26, 32}, 10), Lit(t, 26, 90));
         p.Shape(Box({50, 60}, {26, 8}), Hex(0x6d4c41), false);
       }},
      {"telescope",
       [](Pen& p, Colour t) {
         // About -31.5 degrees. With y down a negative angle rises to the right, the way the tube
         // centres climb; all four boxes must share it.
         const float a = -0.55f;
         p.Shape(Box({30, 68}, {16, 9}, 2, a), Lit(Hex(0x6d4c41), 50, 80));
         p.Shape(Box({54, 52}, {14, 7}, 2, a), Lit(t, 40, 64));
         p.Shape(Box({74, 38}, {12, 5.5f}, 2, a), Lit(t, 30, 46));
         // Its centre (42, 60) is midway between the first two tubes, so this band covers their
         // joint and has to be drawn after them.
         p.Shape(Box({42, 60}, {2.5f, 10}, 0, a), kGold, false);
       }},
      {"map",
       [](Pen& p, Colour t) {
         p.Shape(Box({50, 50}, {38, 30}, 3, 0.08f), Lit(t, 20, 80));
         // Each dash covers (5, -3) and the next starts (10, -6) further on, so gaps equal dashes:
         // the first runs from (22, 66) to (27, 63), the second starts at (32, 60).
         for (int i = 0; i < 5; ++i)
           p.Shape(Capsule({22.0f + 10 * i, 66.0f - 6 * i}, {27.0f + 10 * i, 63.0f - 6 * i}, 2), Hex(0xb3261e), false);
         p.Shape(Union(Capsule({68, 30}, {80, 42}, 3), Capsule({80, 30}, {68, 42}, 3)), Hex(0xb3261e), false);
       }},
      {"bandana",
       [](Pen& p, Colour t) {
         p.Shape(Poly({{10, 32}, {90, 32}, {50, 88}}, 3), Lit(t, 30, 90));
         for (auto [x, y] : {std::pair{30.0f, 40.0f}, {50, 44}, {70, 40}, {42, 58}, {58, 58}, {50, 72}})
           p.Shape(Circle({x, y}, 3.5f), kWhite, false);
         p.Shape(Union(Capsule({10, 32}, {2, 18}, 4), Capsule({90, 32}, {98, 18}, 4)), t);
       }},
      {"eyepatch",
       [](Pen& p, Colour t) {
         // The straps end at x = 38 and 62, inside the patch, which is drawn over them.
         p.Shape(Union(Capsule({4, 36}, {38, 50}, 2.5f), Capsule({62, 50}, {96, 36}, 2.5f)), t);
         p.Shape(Ellipse({50, 58}, {18, 15}), Lit(t, 43, 73));
       }},
      {"eyepatchfancy",
       [](Pen& p, Colour t) {
         p.Shape(Union(Capsule({4, 36}, {38, 50}, 2.5f), Capsule({62, 50}, {96, 36}, 2.5f)), kGold);
         p.Shape(Ellipse({50, 58}, {20, 17}), kGold);
         // Smaller than the gold ellipse beneath by 4 units on both axes, which leaves a gold
         // border showing.
         p.Shape(Ellipse({50, 58}, {16, 13}), Lit(t, 43, 73), false);
         p.Shape(Circle({50, 58}, 5), Hex(0xe53935), false);
       }},
      {"hat", [](Pen& p, Colour t) { Tricorn(p, t); }},
      {"hatskull",
       [](Pen& p, Colour t) {
         Tricorn(p, t);
         // The emblem is a text glyph, so the font in use has to contain it.
         p.Text("\u2620", {50, 50}, {24, 24}, kWhite);
       }},
      {"hatgold",
       [](Pen& p, Colour t) {
         // Placed behind the hat, which hides the part it overlaps.
         p.Shape(Ellipse({70, 34}, {22, 6}, -0.5f), kWhite);
         Tricorn(p, t);
         // The expression |d + 2| - 2 is negative for d between -4 and 0, a 4-unit strip just
         // inside the polygon's edge. The points repeat those of the brim in Tricorn and must
         // change with them; there the edge is also rounded out by 2, so the gold sits slightly
         // inside it.
         p.Shape([](Vec2 q) {
           return std::fabs(sdf::Polygon(q, {{6, 60}, {50, 44}, {94, 60}, {82, 76}, {50, 66}, {18, 76}}) + 2) - 2;
         }, kGold, false);
       }},
      {"boot",
       [](Pen& p, Colour t) {
         p.Shape(Poly({{34, 14}, {62, 14}, {62, 62}, {88, 70}, {90, 88}, {30, 88}, {34, 60}}, 2), Lit(t, 14, 88));
         p.Shape(Box({48, 18}, {18, 8}, 3), Lit(Scale(t, 1.5f), 10, 26));
         p.Shape(Box({60, 88}, {31, 3}), Hex(0x111111), false);
       }},
      {"pegleg",
       [](Pen& p, Colour t) {
         // Stripes are 8 units high. The capsule starts at y = -3, and truncation towards zero
         // puts that sliver in stripe 0, which is white.
         p.Shape(Capsule({50, 12}, {50, 46}, 15), [](Vec2 q) {
           return (static_cast<int>(q.y / 8) % 2) ? Hex(0xd32f2f) : kWhite;
         });
         p.Shape(Poly({{42, 54}, {58, 54}, {54, 94}, {46, 94}}, 1), Lit(t, 54, 94));
         p.Shape(Box({50, 56}, {9, 3}), kGold, false);
       }},
      {"anchor", [](Pen& p, Colour t) { p.Text("\u2693", {50, 52}, {90, 90}, t); }},
      {"cannon",
       [](Pen& p, Colour t) {
         p.Shape(Poly({{10, 40}, {84, 24}, {88, 44}, {14, 64}}, 4), Lit(t, 24, 64));
         p.Shape(Ring({86, 34}, 8, 3), t);
         p.Shape(Circle({40, 70}, 16), Lit(Hex(0x6d4c41), 54, 86));
         p.Shape(Circle({40, 70}, 4), kGold, false);
       }},
      {"wheel", [](Pen& p, Colour t) { ShipWheel(p, t); }},
      {"chest", [](Pen& p, Colour t) { Chest(p, t, false); }},
      {"chestfancy", [](Pen& p, Colour t) { Chest(p, t, true); }},
      {"coins",
       [](Pen& p, Colour t) {
         // Built from the bottom coin upwards at y = 84, 75, 66 and 57. The step of 9 is less than
         // a coin's height of 14, so each covers part of the one below. The shared Lit range
         // shades the stack as a whole.
         for (int i = 0; i < 4; ++i) p.Shape(Ellipse({38, 84.0f - 9 * i}, {24, 7}), Lit(t, 60, 90));
         p.Shape(Circle({66, 56}, 24), Lit(t, 32, 80));
         p.Shape(Ring({66, 56}, 18, 2), Scale(t, 0.7f), false);
         p.Text("$", {66, 57}, {20, 28}, Scale(t, 0.6f));
       }},
      {"trunk",
       [](Pen& p, Colour t) {
         p.Shape(Box({50, 58}, {40, 28}, 4), Lit(t, 30, 86));
         for (float y : {44.0f, 72.0f}) p.Shape(Box({50, y}, {40, 3.5f}), Hex(0x3e2723), false);
         // Centred on the trunk's top edge at 58 - 28 = 30, so the upper half circle stands up
         // from it as a handle.
         p.Shape(Arc({50, 30}, 10, kPi, 2 * kPi, 3), Hex(0x3e2723), false);
         for (float x : {14.0f, 86.0f})
           for (float y : {34.0f, 82.0f}) p.Shape(Box({x, y}, {5, 5}, 1), kGold, false);
       }},
      {"cannonball",
       [](Pen& p, Colour t) {
         p.Shape(Circle({50, 52}, 34), Lit(t, 18, 86));
         p.Shape(Circle({38, 40}, 7), WithAlpha(kWhite, 0.35f), false);
       }},
      {"cannonballs",
       [](Pen& p, Colour t) {
         // Rows of three, two and one. Neighbours in a row are 28 apart, twice the radius, so they
         // just touch.
         for (auto [x, y] : {std::pair{22.0f, 78.0f}, {50, 78}, {78, 78}, {36, 54}, {64, 54}, {50, 30}}) {
           p.Shape(Circle({x, y}, 14), Lit(t, y - 14, y + 14));
           p.Shape(Circle({x - 5, y - 5}, 3), WithAlpha(kWhite, 0.35f), false);
         }
       }},
      {"cutlass",
       [](Pen& p, Colour t) {
         // The blade is part of a large circle about (92, 82). It starts near (26, 79), where the
         // grip begins, and curves up to the right, ending a little short of the circle's top.
         p.Shape([](Vec2 q) { return sdf::Arc(q, {92, 82}, 66, kPi + 0.05f, 1.46f * kPi, 5.5f); }, Lit(t, 14, 80));
         p.Shape(Arc({24, 86}, 10, 0.5f * kPi, 1.5f * kPi, 2.5f), kGold, false);
         p.Shape(Capsule({26, 78}, {16, 94}, 4), Hex(0x5a3214));
         // Drawn last so that it covers the joint between blade and grip.
         p.Shape(Capsule({14, 76}, {38, 88}, 3.5f), kGold);
       }},
      {"pistol", [](Pen& p, Colour t) { Pistol(p, t, false); }},
      {"pistolfancy", [](Pen& p, Colour t) { Pistol(p, t, true); }},
      {"grenade",
       [](Pen& p, Colour t) {
         p.Shape(Capsule({62, 32}, {74, 14}, 2), Hex(0x8d6e63), false);
         p.Shape(Poly(sdf::StarPoints({76, 12}, 10, 4, 6)), Hex(0xff9800), false);
         p.Shape(Box({60, 36}, {8, 7}, 2, 0.6f), Hex(0x546e7a));
         // The body follows the fuse and neck so that it covers their lower ends.
         p.Shape(Circle({46, 60}, 30), Lit(t, 30, 90));
         p.Shape(Circle({36, 50}, 6), WithAlpha(kWhite, 0.3f), false);
       }},
      {"hook", [](Pen& p, Colour t) { Hook(p, t, false); }},
      {"hookfancy", [](Pen& p, Colour t) { Hook(p, t, true); }},
  };
  return table;
}

}  // namespace

void DrawPictogram(Canvas& canvas, const std::string& key, Vec2 centre, float size, Colour tint) {
  // The pen lives for this one call. size becomes its scale and has to be greater than zero.
  Pen pen(canvas, centre, size);
  const auto& table = Pictograms();
  const auto it = table.find(key);
  // The lookup fails before anything is drawn, so the canvas is left as it was.
  if (it == table.end()) throw std::runtime_error("no pictogram named " + key);
  it->second(pen, tint);
}

}  // namespace assetgen
