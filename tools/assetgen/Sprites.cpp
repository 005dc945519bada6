// Sprites of the scoreboard, the bonus system and the particle
// emitters. A frame-animation sheet lays its N frames of equal width side
// by side in one picture; frame i is animation number i.
#include <cmath>

#include "Families.h"
#include "Noise.h"
#include "Text.h"

namespace assetgen {
namespace {

// Frame size is taken from frames[0], so the list must not be empty and the frames must share one
// size. Ten 64 × 96 digits give a 640 × 96 sheet, with frame 7 starting at x = 448.
Canvas Sheet(const std::vector<Canvas>& frames) {
  Canvas sheet(frames[0].Width() * static_cast<int>(frames.size()), frames[0].Height());
  for (size_t i = 0; i < frames.size(); ++i) sheet.Draw(frames[i], static_cast<int>(i) * frames[0].Width(), 0);
  return sheet;
}

// --- scoreboard digits ---

Canvas ScoreDigit(int d, int w, int h) {
  Canvas c(w, h);
  TextStyle style;
  style.top = Hex(0xfff6c0);
  style.bottom = Hex(0xffb300);
  style.outline = Hex(0x5a1a00, 0.9f);
  // The outline grows with the frame: w = 64 gives 2 by integer division, and widths below 24 are
  // held at 1 instead of dropping to 0.
  style.outlinePx = std::max(1, w / 24);
  DrawTextFit(c, std::to_string(d), {w / 2.0f, h / 2.0f}, {w - 4.0f, h - 2.0f}, style, h);
  return c;
}

Canvas SmallDigit(int d, int w, int h) {
  Canvas c(w, h);
  TextStyle style;
  style.outline = Hex(0x101010, 0.9f);
  style.outlinePx = 1;
  DrawTextFit(c, std::to_string(d), {w / 2.0f, h / 2.0f}, {w - 2.0f, h - 2.0f}, style, h);
  return c;
}

Canvas DigitSheet(bool score) {
  std::vector<Canvas> frames;
  // The score on the backboard is seen at most some 22 x 32 pixels of the 3D scene (a tablet's);
  // a larger digit would only be shrunk, and shimmer for want of mip levels.
  for (int d = 0; d < 10; ++d) frames.push_back(score ? ScoreDigit(d, 32, 48) : SmallDigit(d, 32, 48));
  return Sheet(frames);
}

// --- words of the callouts ---

TextStyle Shout(Colour top, Colour bottom, Colour outline, int outlinePx) {
  TextStyle s;
  s.top = top;
  s.bottom = bottom;
  s.outline = outline;
  s.outlinePx = outlinePx;
  s.lineGap = -0.1f;
  return s;
}

// The text box is 8 pixels smaller than the canvas in both directions, which leaves 4 pixels at
// each side for the outline.
Canvas Words(const std::string& text, int w, int h, const TextStyle& style) {
  Canvas c(w, h);
  DrawTextFit(c, text, {w / 2.0f, h / 2.0f}, {w - 8.0f, h - 8.0f}, style, h);
  return c;
}

TextStyle Gold() { return Shout(Hex(0xfff6c0), Hex(0xff9800), Hex(0x4a1a00), 4); }

// Announcement frames in BONUS_ANIM order: EXTRA_BALL 0, EXTRA_TICKETS 1, SCORE_BONUS 2.
// A frame is seen at most some 210 x 160 pixels of the 3D scene (0.026 high, 0.2 in front of the
// camera, on the tallest phone), so 288 x 192 texels leave nothing out; the outline keeps its share.
Canvas Announcements() {
  const TextStyle gold = Shout(Hex(0xfff6c0), Hex(0xff9800), Hex(0x4a1a00), 3);
  return Sheet({Words("EXTRA\nBALL!", 288, 192, gold), Words("EXTRA\nTICKETS!", 288, 192, gold),
                Words("SCORE\nBONUS!", 288, 192, gold)});
}

// --- flames ---

// A flame tongue: a round bottom of radius width/2 at `base` narrowing to a
// tip `height` above it, its outline flickering with noise.
float FlameSdf(Vec2 p, Vec2 base, float height, float width, uint32_t seed) {
  // y grows downwards, so points above the base have a negative q.y.
  const Vec2 q = p - base;
  const float r = width * 0.5f;
  const float t = Clamp01(-q.y / height);  // 0 at the base, 1 at the tip
  // The factor t pins the base and lets the sway grow towards the tip. The noise depends on q.y
  // alone, so a whole row shifts sideways and keeps its width.
  const float wobble = 0.3f * width * t * Noise2(q.y * 0.04f, 0.5f, seed);
  // Half the width shrinks as (1 - t)^1.3: a tongue 130 wide has 65 at the base and about 26 at
  // half height. The outer fmax cuts the shape off below the base and above the tip; the circle
  // then adds the round bottom.
  const float body = std::fmax(std::fabs(q.x - wobble) - r * std::pow(1 - t, 1.3f), std::fmax(q.y, -q.y - height));
  return std::fmin(body, sdf::Circle(q, {0, 0}, r));
}

// The ramp runs from core at the base through mid at half of `height` to tip, and points below the
// base keep the core colour. The values are captured by copy because the returned function
// outlives this call.
Paint FlamePaint(Vec2 base, float height, Colour core, Colour mid, Colour tip) {
  return [=](Vec2 p) {
    const float t = Clamp01((base.y - p.y) / height);
    return t < 0.5f ? Mix(core, mid, t * 2) : Mix(mid, tip, (t - 0.5f) * 2);
  };
}

Canvas FlameLogo(Colour core, Colour mid, Colour tip, bool ring) {
  Canvas c(256, 256);
  if (ring) {
    // Flames all round a hub: the blue-fire logo spins ("Rotate").
    for (int i = 0; i < 12; ++i) {
      // Twelve tongues, 30 degrees apart.
      const float a = i * kPi / 6;
      c.Fill([=](Vec2 p) {
        // The pixel is turned into the tongue's own upright frame, so one FlameSdf call serves
        // every direction. The base lies 40 pixels from the centre and the tip at 124, just within
        // the 128 pixel half-width.
        const Vec2 local = Rotate(p - Vec2{128, 128}, -a - kPi / 2);
        return FlameSdf(local, {0, -40}, 84, 34, 700 + i);
      }, [=](Vec2 p) {
        // Colour follows the distance from the hub, so neighbouring tongues blend where they
        // overlap: core at 40, mid at 82, tip at 124.
        const float t = Clamp01((Length(p - Vec2{128, 128}) - 40) / 84);
        return t < 0.5f ? Mix(core, mid, t * 2) : Mix(mid, tip, (t - 0.5f) * 2);
      });
    }
    // Drawn after the tongues to cover their round bottoms. Its edge is the core colour, close to
    // what the tongues have at radius 46, which hides the join.
    c.Fill([](Vec2 p) { return sdf::Circle(p, {128, 128}, 46); }, [=](Vec2 p) {
      return Mix(Hex(0xffffff), core, Clamp01(Length(p - Vec2{128, 128}) / 46));
    });
    return c;
  }
  // The big middle tongue comes first, so the smaller ones are painted over it. With the base at y
  // = 196 it reaches up to y = 6.
  const struct {
    float x, h, w;
  } tongues[] = {{128, 190, 130}, {82, 130, 80}, {174, 140, 80}, {104, 110, 60}, {152, 100, 60}};
  // Counting up from here gives each tongue its own flicker.
  uint32_t seed = 710;
  for (const auto& t : tongues) {
    const Vec2 base{t.x, 196};
    // The ramp starts at mid because the heart drawn last supplies the core colour. It is 50
    // pixels longer than the tongue, so the 190 high one ends about 58% of the way from tip to the
    // faded tip colour.
    c.Fill([=](Vec2 p) { return FlameSdf(p, base, t.h, t.w, seed); },
           FlamePaint(base, t.h + 50, mid, tip, WithAlpha(tip, 0.7f)));
    ++seed;
  }
  // The white-hot heart in front.
  c.Fill([](Vec2 p) { return FlameSdf(p, {128, 206}, 110, 70, 719); },
         FlamePaint({128, 240}, 150, Hex(0xffffff), core, mid));
  return c;
}

// --- bonus icons (the 3D icons' faces) ---

Canvas Badge(Colour rim, Colour face) {
  // The star's valleys lie at radius 48 and the face has radius 44, so at least 4 pixels of rim
  // show all round.
  Canvas c(128, 128);
  c.Fill([](Vec2 p) { return sdf::Polygon(p, sdf::StarPoints({64, 66}, 62, 48, 12)); }, rim);
  c.Fill([](Vec2 p) { return sdf::Circle(p, {64, 66}, 44); },
         [=](Vec2 p) { return Mix(Scale(face, 1.25f), face, p.y / 128); });
  return c;
}

Canvas MultiplierIcon() {
  Canvas c = Badge(Hex(0xffc107), Hex(0xe53935));
  DrawTextFit(c, "x2", {64, 66}, {74, 60}, Shout(Hex(0xffffff), Hex(0xffe082), Hex(0x5a0000), 2));
  return c;
}

Canvas BallsIcon() {
  Canvas c = Badge(Hex(0xffc107), Hex(0x1e88e5));
  // The shading is centred up and to the left of the ball's middle, which makes it look lit from
  // there. The far edge is about 37 pixels away, so the clamp holds it at the grey.
  c.Fill([](Vec2 p) { return sdf::Circle(p, {56, 72}, 24); }, [](Vec2 p) {
    return Mix(Hex(0xffffff), Hex(0x90a4ae), Clamp01(Length(p - Vec2{48, 62}) / 34));
  });
  DrawTextFit(c, "+1", {84, 42}, {44, 34}, Shout(Hex(0xffffff), Hex(0xffe082), Hex(0x0d2a5a), 2));
  return c;
}

Canvas TicketsIcon() {
  Canvas c = Badge(Hex(0xffc107), Hex(0x43a047));
  auto ticket = [](Vec2 p) {
    const float body = sdf::Box(p, {64, 66}, {34, 20}, 3, -0.2f);
    // Undoes the tilt of the box, so the notches can be placed at its short ends in untilted
    // coordinates.
    const Vec2 q = Rotate(p - Vec2{64, 66}, 0.2f);
    const float notches = std::min(sdf::Circle(q, {-34, 0}, 7), sdf::Circle(q, {34, 0}, 7));
    // Taking the maximum with the negated circles cuts them out of the box.
    return std::max(body, -notches);
  };
  // Subtracting 2 grows the shape by 2 pixels, notches included; the second fill covers all but
  // that dark border.
  c.Fill([&](Vec2 p) { return ticket(p) - 2; }, Hex(0x5a3a00));
  c.Fill(ticket, Hex(0xffe082));
  DrawTextFit(c, "TICKETS", {64, 66}, {50, 16}, Shout(Hex(0xb71c1c), Hex(0x7f0000), Hex(0, 0), 0));
  return c;
}

// --- particles: white, so the emitter's colour tints them ---

Canvas Particle(const std::function<float(Vec2)>& alpha) {
  Canvas c(64, 64);
  // Pixel positions are mapped to -1..1 around the centre, so x = 48 becomes 0.5. The clamp lets
  // the alpha functions overshoot 1.
  c.Shade([&](Vec2 p) { return Colour{1, 1, 1, Clamp01(alpha((p - Vec2{32, 32}) * (1.0f / 32)))}; });
  return c;
}

float StarAlpha(Vec2 q) {
  // Static because this function runs for every pixel and the points do not change.
  static const std::vector<Vec2> star = sdf::StarPoints({0, 0.08f}, 0.9f, 0.38f, 5);
  const float d = sdf::Polygon(q, star);
  // The edge softens over about 1.8 pixels on either side of the outline. Body and glow weigh 0.85
  // and 0.15, so their sum stays within 1.
  return Clamp01(0.5f - d * 9) * 0.85f + 0.15f * std::exp(-Dot(q, q) * 3);
}

float SparkAlpha(Vec2 q) {
  const float core = std::exp(-Dot(q, q) * 18);
  // Two thin crossed streaks: alpha drops quickly across a streak and slowly along it. The last
  // factor of the result brings them to zero at radius 1, before the picture's edge.
  const float rays = std::exp(-std::fabs(q.x) * 30 - std::fabs(q.y) * 2.5f) +
                     std::exp(-std::fabs(q.y) * 30 - std::fabs(q.x) * 2.5f);
  return core + 0.8f * rays * (1 - Clamp01(Length(q)));
}

float FlameAlpha(Vec2 q) {
  // The teardrop of the flame logo, soft all over: dense at the round
  // bottom, fading to the pointed top.
  const float d = FlameSdf(q * 100, {0, 40}, 130, 90, 741) / 100;
  // Rises from 0.2 at the top edge to 1 at the centre and stays there below it.
  const float fade = Clamp01((q.y + 1) * 0.8f + 0.2f);
  return Clamp01(-d / 0.3f) * fade;
}

float SmokeAlpha(Vec2 q) {
  const float r = Length(q);
  // Adding 3 keeps the noise coordinates positive, between 0.5 and 5.5.
  const float puff = 0.55f + 0.45f * Fbm2(q.x * 2.5f + 3, q.y * 2.5f + 3, 731, 4);
  return Clamp01((1 - r) * 1.6f) * puff * 0.8f;
}

// A soft round blob; the shadow sprite's colour darkens it.
float ShadowAlpha(Vec2 q) { return Clamp01(1 - Length(q)) * Clamp01(1 - Length(q)); }

}  // namespace

// Each job pairs an output path with a function without arguments that paints the picture, so
// painters that need sizes or colours are wrapped in lambdas.
void AddSprites(Jobs& jobs) {
  jobs.Png("Sprites/Digits/score_digits", [] { return DigitSheet(true); });
  jobs.Png("Sprites/Digits/small_digits", [] { return DigitSheet(false); });

  jobs.Png("Sprites/Bonus/bonus_icon_multiplier", MultiplierIcon);
  jobs.Png("Sprites/Bonus/bonus_icon_balls", BallsIcon);
  jobs.Png("Sprites/Bonus/bonus_icon_tickets", TicketsIcon);
  jobs.Png("Sprites/Bonus/announcements", Announcements);

  jobs.Png("Sprites/Bonus/on_fire_text",
           [] { return Words("ON FIRE!", 512, 128, Shout(Hex(0xfff59d), Hex(0xff3d00), Hex(0x4a0000), 5)); });
  jobs.Png("Sprites/Bonus/on_fire_logo",
           [] { return FlameLogo(Hex(0xffeb3b), Hex(0xff9800), Hex(0xd50000), false); });
  jobs.Png("Sprites/Bonus/blue_fire_text",
           [] { return Words("BURNING UP!", 512, 128, Shout(Hex(0xe0f7fa), Hex(0x2979ff), Hex(0x001a4a), 5)); });
  jobs.Png("Sprites/Bonus/blue_fire_logo",
           [] { return FlameLogo(Hex(0xb3e5fc), Hex(0x29b6f6), Hex(0x1a237e), true); });

  jobs.Png("Sprites/Bonus/perfect_bonus", [] { return Words("PERFECT BONUS!", 512, 128, Gold()); });
  jobs.Png("Sprites/Bonus/perfect_100", [] { return Words("PERFECT 100!", 512, 128, Gold()); });
  jobs.Png("Sprites/Bonus/perfect_50", [] { return Words("PERFECT 50!", 512, 128, Gold()); });

  jobs.Png("Sprites/Particles/star", [] { return Particle(StarAlpha); });
  jobs.Png("Sprites/Particles/spark", [] { return Particle(SparkAlpha); });
  jobs.Png("Sprites/Particles/flame", [] { return Particle(FlameAlpha); });
  jobs.Png("Sprites/Particles/smoke", [] { return Particle(SmokeAlpha); });
  jobs.Png("Sprites/Shadows/ball_shadow", [] { return Particle(ShadowAlpha); });
}

}  // namespace assetgen
