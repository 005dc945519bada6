/*
 * Turns a skin's surface function into pixels in two ways: unwrapped over the whole sphere, and
 * projected as a shaded ball. Both loops average several directions per pixel and ask the skin
 * only for a colour, so lighting belongs to the picture and the texture stays unlit.
 */
#include <cmath>

#include "BallSkins.h"
#include "Families.h"

namespace assetgen {

Vec3 SphereDirection(float u, float v) {
  const float phi = v * kPi, theta = u * 2 * kPi;
  return {std::sin(phi) * std::cos(theta), std::cos(phi), std::sin(phi) * std::sin(theta)};
}

Canvas RenderBallTexture(const BallSkin& skin, int height) {
  const int width = 2 * height;
  Canvas c(width, height);
  // 2 × 2 samples per texel keep stripe and decal edges smooth.
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      Colour acc{0, 0, 0, 0};
      for (int j = 0; j < 2; ++j)
        for (int i = 0; i < 2; ++i) {
          const float u = (x + 0.25f + 0.5f * i) / width, v = (y + 0.25f + 0.5f * j) / height;
          const Vec3 d = SphereDirection(u, v);
          const Colour s = skin.surface(d);
          acc.r += s.r;
          acc.g += s.g;
          acc.b += s.b;
        }
      c.At(x, y) = {acc.r / 4, acc.g / 4, acc.b / 4, 1};
    }
  return c;
}

Canvas RenderBallPicture(const BallSkin& skin, int size) {
  Canvas c(size, size);
  const Vec3 light = Normalize({-0.5f, 0.7f, 0.75f});
  const float tilt = 0.3f;  // seen from a little above, like on the lane
  const float ct = std::cos(tilt), st = std::sin(tilt);
  const int ss = 3;
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      Colour acc{0, 0, 0, 0};
      for (int j = 0; j < ss; ++j)
        for (int i = 0; i < ss; ++i) {
          const float px = ((x + (i + 0.5f) / ss) / size) * 2 - 1;
          const float py = 1 - ((y + (j + 0.5f) / ss) / size) * 2;
          const float r2 = px * px + py * py;
          // Misses add nothing, not even to acc.a, which counts hits; this also keeps the square
          // root below real.
          if (r2 >= 1) continue;
          const Vec3 n{px, py, std::sqrt(1 - r2)};
          // Seen from +z in the engine's left-handed space, screen right is -x.
          const Vec3 d{-n.x, n.y * ct + n.z * st, -n.y * st + n.z * ct};
          const Colour albedo = skin.surface(d);
          const float diffuse = std::fmax(0.0f, Dot(n, light));
          const Vec3 h = Normalize(light + Vec3{0, 0, 1});
          const float highlight = std::pow(std::fmax(0.0f, Dot(n, h)), 12 + 60 * skin.gloss) * (0.25f + 0.7f * skin.gloss);
          const float rim = 1 - 0.35f * std::pow(1 - n.z, 3.0f);
          const float k = (0.35f + 0.75f * diffuse) * rim;
          acc.r += std::fmin(1.0f, albedo.r * k + highlight);
          acc.g += std::fmin(1.0f, albedo.g * k + highlight);
          acc.b += std::fmin(1.0f, albedo.b * k + highlight);
          acc.a += 1;
        }
      // Colour is averaged over hits only, alpha over all nine samples: three hits give full
      // colour at alpha 1/3, so the rim does not darken.
      if (acc.a > 0) c.At(x, y) = {acc.r / acc.a, acc.g / acc.a, acc.b / acc.a, acc.a / (ss * ss)};
    }
  return c;
}

void AddBallTextures(Jobs& jobs) {
  // Each job holds a reference into this vector, so its elements must stay in place until the job
  // has run.
  for (const BallSkin& skin : BallSkins())
    jobs.Png(skin.texturePath, [&skin] { return RenderBallTexture(skin, 128); });
}

}  // namespace assetgen
