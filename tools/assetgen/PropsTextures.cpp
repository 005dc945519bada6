// One texture per theme for the decoration props. Each is a 2 × 2 atlas of
// 128-pixel swatches so a props model can map its parts to the quadrants:
// top-left = main material, top-right = second material, bottom-left =
// trim, bottom-right = the theme's emblem (see MANIFEST.md).
#include <cmath>

#include "Families.h"
#include "Noise.h"
#include "TableThemes.h"
#include "Text.h"

namespace assetgen {
namespace {

// Side of one swatch in pixels. Atlas places swatches at multiples of it, while Emblem has its
// 64-pixel centre and other measures written out, so those must change along with this value.
constexpr int kQuad = 128;

// The swatches are held as functions, so building the list renders nothing; the work happens when
// Atlas calls them.
struct PropsLook {
  std::string theme, path;
  std::function<Canvas()> main, second, trim;
  std::string emblem;  // a DejaVu symbol
  Colour emblemInk, emblemField;
};

Canvas Stripes(int size, Colour a, Colour b, int count) {
  Canvas c(size, size);
  // With size 128 and count 8 a band spans 16 units of x + y, so (20, 0) gives 1.25, band 1,
  // colour a. Moving a full side shifts the index by count, so an even count lets the swatch
  // repeat without a break.
  c.Shade([=](Vec2 p) { return (static_cast<int>((p.x + p.y) / size * count) % 2) ? a : b; });
  return c;
}

Canvas Emblem(const PropsLook& look) {
  Canvas c(kQuad, kQuad, look.emblemField);
  c.Fill([](Vec2 p) { return sdf::Ring(p, {64, 64}, 54, 4); }, look.emblemInk);
  TextStyle style;
  style.top = style.bottom = look.emblemInk;
  DrawTextFit(c, look.emblem, {64, 66}, {80, 80}, style);
  return c;
}

// Calls the three material functions and then Emblem. Each result must be kQuad square, or it
// would overlap its neighbour or leave a gap.
Canvas Atlas(const PropsLook& look) {
  Canvas c(2 * kQuad, 2 * kQuad);
  c.Draw(look.main(), 0, 0);
  c.Draw(look.second(), kQuad, 0);
  c.Draw(look.trim(), 0, kQuad);
  c.Draw(Emblem(look), kQuad, kQuad);
  return c;
}

std::vector<PropsLook> Looks() {
  return {
      {"Pirate", "Classic/Props/Textures/PirateProps",
       [] { return Planks(kQuad, 3, true, Hex(0x5a3a1e), 601); },
       [] { return BrushedMetal(kQuad, Hex(0xd4a52a), 603); },
       [] { return Stripes(kQuad, Hex(0xc9a66b), Hex(0x8a6a3a), 8); },  // rope
       "\u2620", Hex(0xf4f1ea), Hex(0x151515)},
      {"Quorvane", "Classic/Props/Textures/QuorvaneProps",
       [] { return Crystal(kQuad, 3, Hex(0x2a0f4a), Hex(0x6a2f9a), Hex(0x2de0c8), 611); },
       [] { return Crystal(kQuad, 4, Hex(0x0b5a55), Hex(0x2de0c8), Hex(0xe0fffb), 613); },
       [] { return BrushedMetal(kQuad, Hex(0x3d1a66), 615); },
       "\u2666", Hex(0x2de0c8), Hex(0x1c0833)},
      {"Classic", "Classic/Props/Textures/ClassicProps",
       [] { return Canvas(kQuad, kQuad, Hex(0xc8102e)); },
       [] { return Canvas(kQuad, kQuad, Hex(0xf3e6c8)); },
       [] { return Stripes(kQuad, Hex(0xc8102e), Hex(0xf3e6c8), 8); },
       "\u2605", Hex(0xf5c542), Hex(0xc8102e)},
      {"Sports", "Classic/Props/Textures/SportsProps",
       [] { return Turf(kQuad, 4, 631); },
       [] { return Stripes(kQuad, Hex(0xf4f4f0), Hex(0x1b4f8a), 6); },
       [] { return BrushedMetal(kQuad, Hex(0xe07b1a), 633); },  // ball leather
       "\u2605", Hex(0xf4f4f0), Hex(0x2e7d32)},
      {"Jubilon", "Jubilon/Props/Textures/JubilonPropsMobile",
       [] { return BrushedMetal(kQuad, Hex(0x1546a0), 641); },
       [] { return BrushedMetal(kQuad, Hex(0xc9d1dc), 643); },
       [] { return Stripes(kQuad, Hex(0x1546a0), Hex(0xc9d1dc), 8); },
       "\u2605", Hex(0xc9d1dc), Hex(0x0b2766)},
  };
}

}  // namespace

void AddPropsTextures(Jobs& jobs) {
  // The look is captured by value because the vector from Looks() is gone once the loop ends, and
  // a job may run later than that.
  for (const PropsLook& look : Looks()) jobs.Png(look.path, [look] { return Atlas(look); });
}

}  // namespace assetgen
