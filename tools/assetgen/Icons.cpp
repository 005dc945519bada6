// Catalogue icons: a rounded tile in the item's colour (corners transparent)
// with the item's picture in the middle. The layout is drawn on a 128-unit
// tile and scaled, so the zoom picture is the list's icon, only sharper.
#include "Icons.h"

#include <cmath>

#include "BallSkins.h"
#include "Families.h"
#include "Pictograms.h"
#include "TableThemes.h"

namespace assetgen {
namespace {

constexpr float S = kIconSize;

void Background(Canvas& c, Colour colour, float k) {
  const Vec2 centre{S / 2 * k, S / 2 * k}, half{(S / 2 - 2) * k, (S / 2 - 2) * k};
  c.Fill([=](Vec2 p) { return sdf::Box(p, centre, half, 18 * k); }, Scale(colour, 0.55f));
  c.Fill([=](Vec2 p) { return sdf::Box(p, centre, half, 18 * k) + 3 * k; }, [colour, k](Vec2 p) {
    return Mix(Scale(colour, 1.35f), Scale(colour, 0.8f), p.y / (S * k));
  });
  // A soft spotlight behind the picture.
  const Vec2 spot{S / 2 * k, 60 * k};
  const float r = 52 * k;
  c.Fill([=](Vec2 p) { return sdf::Circle(p, spot, r); },
         [=](Vec2 p) { return WithAlpha(Hex(0xffffff), 0.22f * Clamp01(1 - Length(p - spot) / r)); });
}

// A tiny table in perspective: backboard at the top, lane narrowing to it.
Canvas TableThumbnail(const TableTheme& theme, int w, int h) {
  // Sampled at least twice as finely as it is drawn, so the zoom's lines stay crisp.
  const int tex = std::max(256, 2 * w);
  const Canvas lane = CabinetTexture(theme, tex), board = BackboardTexture(theme, tex);
  const float u256 = tex / 256.0f;
  Canvas c(w, h);
  const float boardH = h * 0.3f;
  c.Shade([&](Vec2 p) -> Colour {
    if (p.y < boardH) {
      const float inset = w * 0.16f;
      if (p.x < inset || p.x > w - inset) return {0, 0, 0, 0};
      return board.Sample((p.x - inset) / (w - 2 * inset) * tex, (p.y / boardH * 160 + 48) * u256, false);
    }
    const float t = (p.y - boardH) / (h - boardH);  // 0 far .. 1 near
    const float half = Mix(w * 0.34f, w * 0.5f, t);
    const float u = (p.x - w / 2.0f) / (2 * half) + 0.5f;
    if (u < 0 || u > 1) return {0, 0, 0, 0};
    const float v = 1 - (1 - t) / (1 + 1.6f * t);  // perspective: far rows shrink
    return lane.Sample(u * tex, v * tex, false);
  });
  return c;
}

Canvas MakeIcon(const IconEntry& e, int size) {
  const float k = size / S;
  auto px = [k](float units) { return static_cast<int>(std::lround(units * k)); };
  Canvas c(size, size);
  const Colour colour = Hex(e.colour);
  Background(c, colour, k);
  if (e.kind == IconKind::Ball) {
    const BallSkin* skin = FindBallSkin(e.subject);
    if (!skin) throw std::runtime_error("icon " + e.path + ": no ball skin " + e.subject);
    // Drop shadow, then the lit ball.
    c.Fill([k](Vec2 p) { return sdf::Ellipse(p, {(S / 2 + 3) * k, 108 * k}, {36 * k, 7 * k}); }, Hex(0x000000, 0.35f));
    c.Draw(RenderBallPicture(*skin, px(94)), px(17), px(14));
  } else if (e.kind == IconKind::Table) {
    const TableTheme* theme = FindTableTheme(e.subject);
    if (!theme) throw std::runtime_error("icon " + e.path + ": no table theme " + e.subject);
    const Canvas thumb = TableThumbnail(*theme, px(100), px(100));
    c.Fill([k](Vec2 p) { return sdf::Box(p, {S / 2 * k, S / 2 * k}, {52 * k, 52 * k}, 4 * k); }, Hex(0x000000, 0.4f));
    c.Draw(thumb, px(14), px(14));
  } else {
    DrawPictogram(c, e.subject, {S / 2 * k, S / 2 * k}, 92 * k, Hex(e.tint));
  }
  return c;
}

}  // namespace

void AddIcons(Jobs& jobs) {
  for (const IconEntry& e : IconCatalogue()) {
    jobs.Png(e.path, [&e] { return MakeIcon(e, kIconSize); });
    jobs.Png(ZoomIconPath(e.path), [&e] { return MakeIcon(e, kZoomIconSize); });
  }
}

}  // namespace assetgen
