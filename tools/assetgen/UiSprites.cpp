// Pictures of the screens: the nine-sliced button, box and panel faces (white, tinted by the
// widget's colour), the logo, the sound switch's speaker, the loading screen's device and arrow,
// the list scroll bar and the high-score badge.
#include <algorithm>
#include <cmath>
#include <string>

#include "Canvas.h"
#include "Families.h"
#include "Text.h"

namespace assetgen {
namespace {

constexpr float kButtonSize = 96, kButtonRadius = 22;

// A rounded face lit from above: a light rim at the top, a darker lip at the bottom when raised,
// a darker top and no lip when pressed. White, so the widget's colour tints it.
Canvas ButtonFace(bool pressed) {
  const float s = kButtonSize, r = kButtonRadius;
  Canvas c(static_cast<int>(s), static_cast<int>(s));
  const float lip = pressed ? 0 : 6;
  const float top = pressed ? 4 : 0;
  // Shadow under the face.
  c.Fill([&](Vec2 p) { return sdf::Box(p, {s / 2, s / 2 + 2}, {s / 2 - 2, s / 2 - 3}, r); }, Hex(0x000000, 0.35f));
  // The lip: the face's side seen from the front.
  if (lip > 0)
    c.Fill([&](Vec2 p) { return sdf::Box(p, {s / 2, s / 2}, {s / 2 - 3, s / 2 - 4}, r); }, Hex(0xa8a8a8));
  const float faceTop = 4 + top, faceBottom = s - 4 - lip;
  const Vec2 centre{s / 2, (faceTop + faceBottom) / 2};
  const Vec2 half{s / 2 - 3, (faceBottom - faceTop) / 2};
  c.Fill([&](Vec2 p) { return sdf::Box(p, centre, half, r); },
         [&](Vec2 p) {
           const float t = Clamp01((p.y - faceTop) / (faceBottom - faceTop));
           const float shade = pressed ? Mix(0.80f, 0.95f, t) : Mix(1.0f, 0.84f, t);
           return Colour{shade, shade, shade, 1};
         });
  // A gloss band over the upper half of a raised face.
  if (!pressed)
    c.Fill([&](Vec2 p) { return sdf::Box(p, {s / 2, faceTop + 14}, {s / 2 - 12, 7}, 7); }, Hex(0xffffff, 0.35f));
  // A thin dark outline keeps the shape on any background.
  c.Fill([&](Vec2 p) { return std::abs(sdf::Box(p, {s / 2, s / 2 + (pressed ? 2 : 0)}, {s / 2 - 3, s / 2 - 4}, r)) - 1.2f; },
         Hex(0x000000, 0.45f));
  return c;
}

// A sunken box for numbers: a dark inner shadow along the top edge, light along the bottom.
Canvas InsetBox() {
  const float s = 64, r = 14;
  Canvas c(static_cast<int>(s), static_cast<int>(s));
  c.Fill([&](Vec2 p) { return sdf::Box(p, {s / 2, s / 2}, {s / 2 - 1, s / 2 - 1}, r); },
         [&](Vec2 p) {
           const float t = Clamp01(p.y / s);
           const float shade = Mix(0.72f, 1.0f, SmoothStep(0.0f, 0.35f, t));
           return Colour{shade, shade, shade, 1};
         });
  c.Fill([&](Vec2 p) { return std::abs(sdf::Box(p, {s / 2, s / 2}, {s / 2 - 1.5f, s / 2 - 1.5f}, r)) - 1.0f; },
         Hex(0x000000, 0.5f));
  c.Fill([&](Vec2 p) { return sdf::Box(p, {s / 2, s - 4}, {s / 2 - 12, 1}, 1); }, Hex(0xffffff, 0.25f));
  return c;
}

// A raised panel: rounded, with a soft light border and a faint vertical gradient.
Canvas Panel() {
  const float s = 96, r = 26;
  Canvas c(static_cast<int>(s), static_cast<int>(s));
  c.Fill([&](Vec2 p) { return sdf::Box(p, {s / 2, s / 2 + 3}, {s / 2 - 2, s / 2 - 5}, r); }, Hex(0x000000, 0.4f));
  c.Fill([&](Vec2 p) { return sdf::Box(p, {s / 2, s / 2}, {s / 2 - 3, s / 2 - 5}, r); },
         [&](Vec2 p) {
           const float shade = Mix(1.0f, 0.86f, Clamp01(p.y / s));
           return Colour{shade, shade, shade, 1};
         });
  c.Fill([&](Vec2 p) { return std::abs(sdf::Box(p, {s / 2, s / 2}, {s / 2 - 6, s / 2 - 8}, r - 3)) - 1.5f; },
         Hex(0xffffff, 0.5f));
  return c;
}

// The screens' backdrop: a soft vertical glow with faint diagonal stripes, stretched to the screen.
Canvas Backdrop() {
  const int w = 256, h = 512;
  Canvas c(w, h);
  c.Shade([&](Vec2 p) {
    const float glow = 1.0f - 0.55f * Clamp01(std::abs(p.y / h - 0.38f) * 1.6f);
    const float stripe = std::fmod(p.x + p.y * 0.6f, 36.0f) < 18.0f ? 1.0f : 0.94f;
    const float v = glow * stripe;
    return Colour{v, v, v, 1};
  });
  return c;
}

// "PELLARK" in gold on a red badge with a ball rolling up into its corner and a row of stars.
Canvas Logo() {
  const int w = 640, h = 256;
  Canvas c(w, h);
  const Vec2 centre{w / 2.0f, h / 2.0f + 8};
  const Vec2 half{w / 2.0f - 28, h / 2.0f - 44};
  c.Fill([&](Vec2 p) { return sdf::Box(p, {centre.x, centre.y + 8}, half, 40); }, Hex(0x000000, 0.45f));
  c.Fill([&](Vec2 p) { return sdf::Box(p, centre, {half.x + 10, half.y + 10}, 48); }, Hex(0xffd34a));
  c.Fill([&](Vec2 p) { return sdf::Box(p, centre, half, 40); },
         [&](Vec2 p) { return Mix(Hex(0xf0324a), Hex(0x8e0c22), Clamp01((p.y - (centre.y - half.y)) / (2 * half.y))); });
  c.Fill([&](Vec2 p) { return sdf::Box(p, {centre.x, centre.y - half.y + 22}, {half.x - 30, 12}, 12); },
         Hex(0xffffff, 0.18f));
  for (int i = 0; i < 5; ++i) {
    const float x = centre.x + (static_cast<float>(i) - 2) * 54;
    const float y = 26 + std::abs(static_cast<float>(i) - 2) * 6;
    const auto star = sdf::StarPoints({x, y}, i == 2 ? 22.0f : 16.0f, i == 2 ? 9.0f : 6.5f, 5, -kPi / 2);
    c.Fill([&](Vec2 p) { return sdf::Polygon(p, star); }, Hex(0xffe27a), Bounds::Around({x, y}, 26));
  }
  TextStyle style;
  style.top = Hex(0xfff7c8);
  style.bottom = Hex(0xffb000);
  style.outline = Hex(0x4a0a10);
  style.outlinePx = 6;
  DrawTextFit(c, "PELLARK", centre, {2 * half.x - 120, 2 * half.y - 24}, style, 160);
  // The ball, bottom right, overlapping the badge's edge.
  const Vec2 ball{centre.x + half.x - 30, centre.y + half.y - 4};
  c.Fill([&](Vec2 p) { return sdf::Circle(p, ball, 34); }, Hex(0x000000, 0.5f), Bounds::Around(ball, 40));
  c.Fill([&](Vec2 p) { return sdf::Circle(p, ball, 31); },
         [&](Vec2 p) {
           const float d = Length(p - Vec2{ball.x - 10, ball.y - 12}) / 44;
           return Mix(Hex(0xffffff), Hex(0x3a78e0), Clamp01(d));
         },
         Bounds::Around(ball, 36));
  return c;
}

// A speaker with sound waves, or struck through when sound is off. White, tinted by the widget.
Canvas Speaker(bool on) {
  const int s = 96;
  Canvas c(s, s);
  const std::vector<Vec2> cone = {{18, 38}, {34, 38}, {54, 18}, {54, 78}, {34, 58}, {18, 58}};
  c.Fill([&](Vec2 p) { return sdf::Polygon(p, cone) - 2; }, Hex(0xffffff));
  if (on) {
    for (int i = 0; i < 3; ++i) {
      const float radius = 14 + 11 * static_cast<float>(i);
      c.Fill([&](Vec2 p) { return sdf::Arc(p, {50, 48}, radius, -0.75f, 0.75f, 3.2f); }, Hex(0xffffff));
    }
  } else {
    c.Fill([&](Vec2 p) { return sdf::Capsule(p, {64, 34}, {86, 62}, 4.5f); }, Hex(0xffffff));
    c.Fill([&](Vec2 p) { return sdf::Capsule(p, {64, 62}, {86, 34}, 4.5f); }, Hex(0xffffff));
  }
  return c;
}

// A phone upright, its screen showing the lane with a ball at the throwing line, for the loading
// screen's hint to hold the device upright.
Canvas Device() {
  const int w = 160, h = 280;
  Canvas c(w, h);
  const Vec2 centre{w / 2.0f, h / 2.0f};
  c.Fill([&](Vec2 p) { return sdf::Box(p, {centre.x + 4, centre.y + 6}, {70, 130}, 22); }, Hex(0x000000, 0.4f));
  c.Fill([&](Vec2 p) { return sdf::Box(p, centre, {70, 130}, 22); },
         [&](Vec2 p) { return Mix(Hex(0x6a7390), Hex(0x2a3048), Clamp01(p.x / w)); });
  c.Fill([&](Vec2 p) { return sdf::Box(p, centre, {60, 108}, 6); },
         [&](Vec2 p) { return Mix(Hex(0x17306e), Hex(0x3b7bd6), Clamp01(p.y / h)); });
  // The lane narrowing into the distance.
  const std::vector<Vec2> lane = {{centre.x - 36, centre.y + 100}, {centre.x + 36, centre.y + 100},
                                  {centre.x + 14, centre.y - 80}, {centre.x - 14, centre.y - 80}};
  c.Fill([&](Vec2 p) { return sdf::Polygon(p, lane); }, Hex(0x2fae4e));
  c.Fill([&](Vec2 p) { return sdf::Capsule(p, {centre.x, centre.y + 96}, {centre.x, centre.y - 76}, 1.5f); },
         Hex(0xffffff, 0.8f));
  for (int i = 0; i < 3; ++i) {
    const Vec2 hole{centre.x + (static_cast<float>(i) - 1) * 12, centre.y - 70};
    c.Fill([&](Vec2 p) { return sdf::Circle(p, hole, 4); }, Hex(0x0a0a14));
  }
  const Vec2 ball{centre.x, centre.y + 74};
  c.Fill([&](Vec2 p) { return sdf::Circle(p, ball, 12); },
         [&](Vec2 p) { return Mix(Hex(0xffffff), Hex(0xe03040), Clamp01(Length(p - Vec2{ball.x - 4, ball.y - 4}) / 16)); },
         Bounds::Around(ball, 14));
  c.Fill([&](Vec2 p) { return sdf::Capsule(p, {centre.x - 14, centre.y - 121}, {centre.x + 14, centre.y - 121}, 2.5f); },
         Hex(0x101420));
  c.Fill([&](Vec2 p) { return sdf::Circle(p, {centre.x, centre.y + 120}, 5); }, Hex(0x101420));
  return c;
}

// A bold arrow pointing down, white with a dark outline.
Canvas DownArrow() {
  const int s = 96;
  Canvas c(s, s);
  const std::vector<Vec2> arrow = {{34, 10}, {62, 10}, {62, 46}, {84, 46}, {48, 86}, {12, 46}, {34, 46}};
  c.Fill([&](Vec2 p) { return sdf::Polygon(p, arrow) - 3; }, Hex(0x0a1030, 0.8f));
  c.Fill([&](Vec2 p) { return sdf::Polygon(p, arrow); },
         [&](Vec2 p) { return Mix(Hex(0xffffff), Hex(0xc8d4ff), Clamp01(p.y / s)); });
  return c;
}

// The list scroll bar's handle and its track: rounded capsules, white, tinted by the widget.
Canvas Capsule(float alpha) {
  const int w = 24, h = 48;
  Canvas c(w, h);
  c.Fill([&](Vec2 p) { return sdf::Capsule(p, {w / 2.0f, 12}, {w / 2.0f, h - 12.0f}, 10); }, Hex(0xffffff, alpha));
  return c;
}

// A round dot for the loading screen's progress.
Canvas ProgressDot() {
  const int s = 48;
  Canvas c(s, s);
  c.Fill([&](Vec2 p) { return sdf::Circle(p, {24, 24}, 20); },
         [&](Vec2 p) { return Mix(Hex(0xffffff), Hex(0xc0c8e0), Clamp01(Length(p - Vec2{18, 16}) / 30)); });
  return c;
}

// The game-over screen's "NEW HIGH SCORE!" ribbon.
Canvas HighScoreRibbon() {
  const int w = 512, h = 112;
  Canvas c(w, h);
  const std::vector<Vec2> ribbon = {{8, 24}, {504, 24}, {484, 56}, {504, 92}, {8, 92}, {28, 56}};
  c.Fill([&](Vec2 p) { return sdf::Polygon(p, ribbon); }, Hex(0x000000, 0.4f));
  c.Fill([&](Vec2 p) { return sdf::Polygon(p, ribbon) + 4; },
         [&](Vec2 p) { return Mix(Hex(0xffe066), Hex(0xf08a00), Clamp01((p.y - 20) / 76)); });
  TextStyle style;
  style.top = Hex(0xffffff);
  style.bottom = Hex(0xfff0d0);
  style.outline = Hex(0x7a2a00);
  style.outlinePx = 3;
  DrawTextFit(c, "NEW HIGH SCORE!", {w / 2.0f, 56}, {400, 60}, style, 56);
  return c;
}

// A hand pointing up with its index finger, for the lane's hint to swipe up: the fingertip at the top,
// a third of the way across, where the hint's pivot is. Drawn at twice the size it shows at 640 wide.
Canvas Finger() {
  const float k = 2;
  const int w = static_cast<int>(110 * k), h = static_cast<int>(150 * k);
  Canvas c(w, h);
  const Vec2 tip{38 * k, 16 * k}, knuckle{38 * k, 78 * k};
  const float fingerR = 14 * k;
  auto hand = [&](Vec2 p, float grow) {
    const float finger = sdf::Capsule(p, tip, knuckle, fingerR + grow);
    const float fist = sdf::Box(p, {60 * k, 108 * k}, {34 * k + grow, 32 * k + grow}, 20 * k);
    return std::min(finger, fist);
  };
  c.Fill([&](Vec2 p) { return hand(p - Vec2{3 * k, 4 * k}, 0); }, Hex(0x000000, 0.35f));
  c.Fill([&](Vec2 p) { return hand(p, 2.5f * k); }, Hex(0x3a2418));
  c.Fill([&](Vec2 p) { return hand(p, 0); },
         [&](Vec2 p) { return Mix(Hex(0xffe2c8), Hex(0xe8a878), Clamp01((p.x - 10 * k) / (90 * k))); });
  // The folded fingers' creases and the nail.
  for (int i = 0; i < 3; ++i) {
    const float y = (86 + 16 * static_cast<float>(i)) * k;
    c.Fill([&](Vec2 p) { return sdf::Capsule(p, {62 * k, y}, {90 * k, y}, 1.6f * k); }, Hex(0x8a5a3a, 0.8f));
  }
  c.Fill([&](Vec2 p) { return sdf::Box(p, {38 * k, 24 * k}, {8 * k, 9 * k}, 7 * k); }, Hex(0xfff4ea, 0.9f));
  return c;
}

}  // namespace

void AddUiSprites(Jobs& jobs) {
  jobs.Png("UI/Classic/Textures/hint_finger", Finger);
  jobs.Png("UI/Classic/Textures/button", [] { return ButtonFace(false); });
  jobs.Png("UI/Classic/Textures/button_pressed", [] { return ButtonFace(true); });
  jobs.Png("UI/Classic/Textures/box", InsetBox);
  jobs.Png("UI/Classic/Textures/panel", Panel);
  jobs.Png("UI/Classic/Textures/backdrop", Backdrop);
  jobs.Png("UI/Classic/Textures/logo", Logo);
  jobs.Png("UI/Classic/Textures/speaker_on", [] { return Speaker(true); });
  jobs.Png("UI/Classic/Textures/speaker_off", [] { return Speaker(false); });
  jobs.Png("UI/Classic/Textures/loading_device", Device);
  jobs.Png("UI/Classic/Textures/loading_arrow", DownArrow);
  jobs.Png("UI/Classic/Textures/loading_dot", ProgressDot);
  jobs.Png("UI/Classic/Textures/scroll_handle", [] { return Capsule(1.0f); });
  jobs.Png("UI/Classic/Textures/scroll_track", [] { return Capsule(0.35f); });
  jobs.Png("UI/Classic/Textures/new_high_score", HighScoreRibbon);
}

}  // namespace assetgen
