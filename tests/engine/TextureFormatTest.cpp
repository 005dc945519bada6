#include <algorithm>
#include <cmath>
#include <vector>

#include "RenderFixture.h"
#include "engine/render/Texture.h"

namespace pellark::test {
namespace {

using engine::Color;

// A grey or an opaque picture is kept on the GPU in fewer bytes a texel, and must still draw as its
// RGBA pixels do: flat colours exactly, others on average over the dither pattern.
TEST_F(RenderFixture, PicturesKeptInFewerBytesDrawAsTheirPixels) {
    auto* cam = engine::GameObject::Create("Main Camera", scene_);
    cam->transform().SetPosition({0, 2, 0});
    cam->transform().SetEulerAngles({90, 0, 0});
    camera_ = cam->AddComponent<engine::Camera>();
    camera_->backgroundColor = {0, 0, 0, 1};
    auto* plane = MeshObject("Plane", engine::Mesh::Plane(2, 2), Color::White(), {0, 0, 0}, "unlit");
    auto& mat = *plane->GetComponent<engine::MeshRenderer>()->material;

    struct Case {
        const char* name;
        uint8_t r, g, b, a;
        size_t bytesPerTexel;
        float mostOff;  // on any one pixel; on average every case is within about one 255th
    };
    const Case cases[] = {
        {"grey and opaque: one channel", 90, 90, 90, 255, 1, 0.005f},
        {"opaque colour: 5-6-5 bits, dithered", 200, 121, 37, 255, 2, 0.036f},
        {"opaque primaries and white stay exact", 255, 0, 255, 255, 2, 0.005f},
        {"see-through: all four channels", 200, 121, 37, 254, 4, 0.005f},
        {"grey but see-through: all four channels", 90, 90, 90, 254, 4, 0.005f},
    };
    constexpr int kSide = 16;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> px;
        for (int i = 0; i < kSide * kSide; ++i) px.insert(px.end(), {c.r, c.g, c.b, c.a});
        auto tex = std::make_shared<engine::Texture>(kSide, kSide, px);
        mat.SetMainTexture(tex);
        Frame();
        EXPECT_EQ(tex->gpuBytes, size_t{kSide * kSide} * c.bytesPerTexel);
        const float a = c.a / 255.0f;
        const Color want{c.r / 255.0f * a, c.g / 255.0f * a, c.b / 255.0f * a};
        double sum[3] = {};
        float worst = 0;
        constexpr int kGrid = 24;
        for (int j = 0; j < kGrid; ++j)
            for (int i = 0; i < kGrid; ++i) {
                const Pixel p = AtWorld({-0.8f + 1.6f * i / (kGrid - 1), 0, -0.8f + 1.6f * j / (kGrid - 1)});
                sum[0] += p.r;
                sum[1] += p.g;
                sum[2] += p.b;
                worst = std::max({worst, std::fabs(p.r - want.r), std::fabs(p.g - want.g), std::fabs(p.b - want.b)});
            }
        EXPECT_LE(worst, c.mostOff);
        const Pixel mean{static_cast<float>(sum[0] / (kGrid * kGrid)), static_cast<float>(sum[1] / (kGrid * kGrid)),
                         static_cast<float>(sum[2] / (kGrid * kGrid))};
        EXPECT_TRUE(Near(mean, want, 1.5f / 255));
    }
}

}  // namespace
}  // namespace pellark::test
