// The ball skins: one surface colour function per skin, defined on the unit
// sphere, so the same design makes the wrap-around texture and the lit ball
// drawn on the skin's icon.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Canvas.h"

namespace assetgen {

struct BallSkin {
  std::string name;         // the catalogue's ball name ("Zebra"); "Classic" is the default skin
  std::string texturePath;  // resource path of its texture
  float gloss;              // 0 matte .. 1 mirror-like highlight on icons
  std::function<Colour(Vec3)> surface;  // colour at a direction from the ball's centre
};

// All 29 skins of the game driver's table, in its order, then the default skin.
const std::vector<BallSkin>& BallSkins();
const BallSkin* FindBallSkin(const std::string& name);

// The direction that engine::Mesh::Sphere gives the texture point (u, v),
// u and v in [0, 1] across and down the picture: u = 0 at +x, 0.25 at +z,
// 0.5 at -x, 0.75 at -z; v = 0 (the top row) at the north pole +y.
Vec3 SphereDirection(float u, float v);
// Equirectangular texture (width = 2 × height) in that mapping.
Canvas RenderBallTexture(const BallSkin& skin, int height);
// The ball as a lit sphere seen slightly from above, on transparency.
Canvas RenderBallPicture(const BallSkin& skin, int size);

// A flat picture laid on the sphere around `centre`, covering the angular
// radius `radius` (radians) from the centre to the picture's side edges. It
// reads the right way round from outside the ball in the engine's
// left-handed space (y up), where the texture's u grows to the viewer's right.
struct Decal {
  Canvas image;
  Vec3 centre;
  float radius;
  Vec3 up{0, 1, 0};
};
Colour ApplyDecal(Colour base, const Decal& decal, Vec3 d);

}  // namespace assetgen
