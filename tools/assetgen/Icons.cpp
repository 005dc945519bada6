// Catalogue icons: a rounded tile in the item's colour (corners transparent),
// the item's picture in the upper part and its name in a band below.
#include "Icons.h"

#include <cmath>

#include "BallSkins.h"
#include "Families.h"
#include "Pictograms.h"
#include "TableThemes.h"
#include "Text.h"

namespace assetgen {
namespace {

constexpr float S = kIconSize;

void Background(Canvas& c, Colour colour) {
  const Vec2 centre{S / 2, S / 2}, half{S / 2 - 2, S / 2 - 2};
  c.Fill([=](Vec2 p) { return sdf::Box(p, centre, half, 18); }, Scale(colour, 0.55f));
  c.Fill([=](Vec2 p) { return sdf::Box(p, centre, half, 18) + 3; }, [colour](Vec2 p) {
    return Mix(Scale(colour, 1.35f), Scale(colour, 0.8f), p.y / S);
  });
  // A soft spotlight behind the picture.
  c.Fill([](Vec2 p) { return sdf::Circle(p, {S / 2, 50}, 44); },
         [](Vec2 p) { return WithAlpha(Hex(0xffffff), 0.22f * Clamp01(1 - Length(p - Vec2{S / 2, 50}) / 44)); });
}

void Label(Canvas& c, const std::string& text) {
  // Two-line names get a taller band so their letters stay readable.
  const bool twoLines = text.find('\n') != std::string::npos;
  const float half = twoLines ? 18.0f : 15.0f, y = 124 - half;
  c.Fill([=](Vec2 p) { return sdf::Box(p, {S / 2, y}, {S / 2 - 5, half}, 12); }, Hex(0x000000, 0.45f));
  TextStyle style;
  style.top = Hex(0xffffff);
  style.bottom = Hex(0xe8eef5);
  style.outline = Hex(0x000000, 0.85f);
  style.outlinePx = 1;
  style.lineGap = -0.18f;
  DrawTextFit(c, text, {S / 2, y}, {S - 12, 2 * half - 1}, style, 20);
}

// A tiny table in perspective: backboard at the top, lane narrowing to it.
Canvas TableThumbnail(const TableTheme& theme, int w, int h) {
  const Canvas lane = CabinetTexture(theme, 256), board = BackboardTexture(theme, 256);
  Canvas c(w, h);
  const float boardH = h * 0.3f;
  c.Shade([&](Vec2 p) -> Colour {
    if (p.y < boardH) {
      const float inset = w * 0.16f;
      if (p.x < inset || p.x > w - inset) return {0, 0, 0, 0};
      return board.Sample((p.x - inset) / (w - 2 * inset) * 256, p.y / boardH * 160 + 48, false);
    }
    const float t = (p.y - boardH) / (h - boardH);  // 0 far .. 1 near
    const float half = Mix(w * 0.34f, w * 0.5f, t);
    const float u = (p.x - w / 2.0f) / (2 * half) + 0.5f;
    if (u < 0 || u > 1) return {0, 0, 0, 0};
    const float v = 1 - (1 - t) / (1 + 1.6f * t);  // perspective: far rows shrink
    return lane.Sample(u * 256, v * 256, false);
  });
  return c;
}

Canvas MakeIcon(const IconEntry& e) {
  Canvas c(kIconSize, kIconSize);
  const Colour colour = Hex(e.colour);
  Background(c, colour);
  if (e.kind == IconKind::Ball) {
    const BallSkin* skin = FindBallSkin(e.subject);
    if (!skin) throw std::runtime_error("icon " + e.path + ": no ball skin " + e.subject);
    // Drop shadow, then the lit ball.
    c.Fill([](Vec2 p) { return sdf::Ellipse(p, {S / 2 + 3, 88}, {30, 6}); }, Hex(0x000000, 0.35f));
    c.Draw(RenderBallPicture(*skin, 78), 25, 9);
  } else if (e.kind == IconKind::Table) {
    const TableTheme* theme = FindTableTheme(e.subject);
    if (!theme) throw std::runtime_error("icon " + e.path + ": no table theme " + e.subject);
    const Canvas thumb = TableThumbnail(*theme, 84, 84);
    c.Fill([](Vec2 p) { return sdf::Box(p, {S / 2, 50}, {44, 44}, 4); }, Hex(0x000000, 0.4f));
    c.Draw(thumb, 22, 8);
  } else {
    DrawPictogram(c, e.subject, {S / 2, 48}, 76, Hex(e.tint));
  }
  Label(c, e.label);
  return c;
}

}  // namespace

void AddIcons(Jobs& jobs) {
  for (const IconEntry& e : IconCatalogue()) jobs.Png(e.path, [&e] { return MakeIcon(e); });
}

}  // namespace assetgen
