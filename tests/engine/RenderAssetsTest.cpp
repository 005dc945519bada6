#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>

#include "TestWorld.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"

namespace pellark::test {
namespace {

using engine::Mesh;
using engine::Vec3;

// Whether a point of the plate's x-z plane lies inside a triangle of the mesh.
bool Covered(const Mesh& m, float x, float z) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vec3& a = m.vertices[m.indices[i]].position;
        const Vec3& b = m.vertices[m.indices[i + 1]].position;
        const Vec3& c = m.vertices[m.indices[i + 2]].position;
        auto side = [&](const Vec3& p, const Vec3& q) { return (q.x - p.x) * (z - p.z) - (q.z - p.z) * (x - p.x); };
        float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
        if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return true;
    }
    return false;
}

// The backboard is drawn from its light mesh while the ball hits the fine one: both must be the same
// surface, holes in the same places, or balls would drop through painted board or bounce off holes.
TEST(PlateDrawMesh, CoversExactlyTheCellsTheBallHits) {
    const std::vector<Vec3> holes = {{0, 0.26f, 0.085f}, {0.2f, -0.45f, 0.065f}, {-0.2f, -0.45f, 0.065f}};
    auto plate = Mesh::PlateWithHoles(0.5f, 1.1892f, holes);
    ASSERT_TRUE(plate->drawMesh);
    const Mesh& draw = *plate->drawMesh;
    EXPECT_LT(draw.indices.size() * 10, plate->indices.size());
    for (int i = 0; i < 100; ++i)
        for (int k = 0; k < 100; ++k) {
            float x = -0.25f + (i + 0.37f) * 0.005f, z = -0.5946f + (k + 0.61f) * 0.011892f;
            EXPECT_EQ(Covered(draw, x, z), Covered(*plate, x, z)) << x << ", " << z;
        }
    // Same winding (facing up), normals and texture coordinates as the fine grid at the same points.
    for (const auto& v : draw.vertices) {
        EXPECT_FLOAT_EQ(v.normal.y, 1.0f);
        EXPECT_NEAR(v.uv.x, (v.position.x + 0.25f) / 0.5f, 1e-5f);
        EXPECT_NEAR(v.uv.y, (v.position.z + 0.5946f) / 1.1892f, 1e-5f);
    }
    for (size_t i = 0; i + 2 < draw.indices.size(); i += 3) {
        const Vec3& a = draw.vertices[draw.indices[i]].position;
        const Vec3& b = draw.vertices[draw.indices[i + 1]].position;
        const Vec3& c = draw.vertices[draw.indices[i + 2]].position;
        EXPECT_GT(Vec3::Cross(b - a, c - a).y, 0.0f);
    }
}

// A picture the GPU already holds gives up its pixels; asked again, it reads them from its file.
TEST(TexturePixels, ReleasedPixelsComeBackFromTheFile) {
    TempDir dir;
    auto file = dir.path() / "checker.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 4, 2, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_TRUE(s);
    auto* px = static_cast<uint8_t*>(s->pixels);
    for (int i = 0; i < 8; ++i) {
        px[i * 4] = static_cast<uint8_t>(i * 30);
        px[i * 4 + 3] = 255;
    }
    ASSERT_EQ(IMG_SavePNG(s, file.string().c_str()), 0);
    SDL_FreeSurface(s);

    auto tex = engine::Texture::LoadFromFile(file);
    ASSERT_TRUE(tex);
    const std::vector<uint8_t> before = tex->pixels();
    tex->ReleasePixels();
    EXPECT_EQ(tex->pixels(), before);

    // A picture made in memory has nothing to come back from, so it keeps its pixels.
    engine::Texture made(1, 1, {1, 2, 3, 4});
    made.ReleasePixels();
    EXPECT_EQ(made.pixels(), (std::vector<uint8_t>{1, 2, 3, 4}));

    // The file replaced by a picture of another size: no pixels rather than wrong ones.
    tex->ReleasePixels();
    SDL_Surface* other = SDL_CreateRGBSurfaceWithFormat(0, 3, 3, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_EQ(IMG_SavePNG(other, file.string().c_str()), 0);
    SDL_FreeSurface(other);
    EXPECT_TRUE(tex->pixels().empty());
}

// Loading only reads a PNG's size; the picture is decoded when first asked for. Bad data end in no
// pixels, a file that is no picture in no texture.
TEST(TexturePixels, APngIsMeasuredAtLoadAndDecodedWhenAskedFor) {
    TempDir dir;
    auto good = dir.path() / "good.png";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 5, 3, 32, SDL_PIXELFORMAT_ABGR8888);
    ASSERT_TRUE(s);
    static_cast<uint8_t*>(s->pixels)[0] = 77;
    ASSERT_EQ(IMG_SavePNG(s, good.string().c_str()), 0);
    SDL_FreeSurface(s);
    auto tex = engine::Texture::LoadFromFile(good);
    ASSERT_TRUE(tex);
    EXPECT_EQ(tex->width(), 5);
    EXPECT_EQ(tex->height(), 3);
    ASSERT_EQ(tex->pixels().size(), 5u * 3u * 4u);
    EXPECT_EQ(tex->pixels()[0], 77);

    // A whole header with the picture data cut off after it.
    std::string bytes;
    {
        std::ifstream in(good, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), {});
    }
    auto cut = dir.path() / "cut.png";
    std::ofstream(cut, std::ios::binary).write(bytes.data(), 40);
    auto broken = engine::Texture::LoadFromFile(cut);
    ASSERT_TRUE(broken);
    EXPECT_TRUE(broken->pixels().empty());

    auto text = dir.path() / "text.png";
    std::ofstream(text) << "not a picture at all, just some words";
    EXPECT_FALSE(engine::Texture::LoadFromFile(text));
}

std::vector<uint8_t> Wav(const std::vector<int16_t>& samples, int channels, int rate) {
    auto u32 = [](std::vector<uint8_t>& b, uint32_t v) { for (int i = 0; i < 4; ++i) b.push_back(static_cast<uint8_t>(v >> (8 * i))); };
    auto u16 = [](std::vector<uint8_t>& b, uint16_t v) { b.push_back(static_cast<uint8_t>(v)); b.push_back(static_cast<uint8_t>(v >> 8)); };
    std::vector<uint8_t> b = {'R', 'I', 'F', 'F'};
    u32(b, static_cast<uint32_t>(36 + samples.size() * 2));
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32(b, 16);
    u16(b, 1);
    u16(b, static_cast<uint16_t>(channels));
    u32(b, static_cast<uint32_t>(rate));
    u32(b, static_cast<uint32_t>(rate * channels * 2));
    u16(b, static_cast<uint16_t>(channels * 2));
    u16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    u32(b, static_cast<uint32_t>(samples.size() * 2));
    for (int16_t v : samples) u16(b, static_cast<uint16_t>(v));
    return b;
}

// Clips from files decode their samples only when a device asks, and a device holding its own copy
// may free them: the length never needs them, and asking again gives the same samples.
TEST(AudioClipSamples, DecodedWhenAskedAndAgainAfterRelease) {
    TempDir dir;
    auto file = dir.path() / "tone.wav";
    std::vector<int16_t> samples;
    for (int i = 0; i < 2205 * 2; ++i) samples.push_back(static_cast<int16_t>(3000 * std::sin(i * 0.1)));
    auto bytes = Wav(samples, 2, 22050);
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));

    auto clip = engine::AudioClip::LoadFromFile(file);
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->channels(), 2);
    EXPECT_EQ(clip->sampleRate(), 22050);
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
    EXPECT_EQ(clip->samples(), samples);
    clip->ReleaseSamples();
    EXPECT_FLOAT_EQ(clip->length(), 0.1f);
    EXPECT_EQ(clip->samples(), samples);
    EXPECT_EQ(engine::AudioClip::FromWav(bytes)->samples(), samples);

    // Not a WAV of 16-bit PCM: no clip at all, as before the samples were left for later.
    bytes[20] = 3;  // IEEE float format
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    EXPECT_FALSE(engine::AudioClip::LoadFromFile(file));
}

}  // namespace
}  // namespace pellark::test
