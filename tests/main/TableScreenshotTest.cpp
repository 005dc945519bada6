#include <SDL_image.h>

#include <set>

#include "TableWindow.h"
#include "engine/render/MeshFilter.h"

namespace pellark::test {
namespace {

// The real table at the reference size: lane, hole rings, balls, and a picture that is not flat.
class TableScreenshotTest : public TableWindow {
protected:
    void SetUp() override { ASSERT_TRUE(Open(640, 960)); }
};

TEST_F(TableScreenshotTest, ShowsTheLaneAHoleRingAndTheBalls) {
    Throw(SDLK_w);
    for (int i = 0; i < 40; ++i) Frame();

    auto* lane = engine::GameObject::Find("Lane");
    ASSERT_NE(lane, nullptr);
    engine::Vec3 laneTop = lane->transform().TransformPoint({0.1f, 0.02f, -0.4f});
    EXPECT_EQ(DrawnAt(*lane, {laneTop}), 1);

    // The backboard covers the rings' tops; what shows of a ring is its inner wall, seen through its
    // hole. Points of those walls must be the rings' own pixels.
    std::vector<engine::GameObject*> rims;
    engine::GameObject::ForEachLiveObject([&](engine::GameObject& o) {
        if (o.name() == "Rim" && o.activeInHierarchy() && o.GetComponent<engine::MeshFilter>()) rims.push_back(&o);
    });
    ASSERT_FALSE(rims.empty());
    int ringPoints = 0;
    for (engine::GameObject* rim : rims) {
        const auto& mesh = rim->GetComponent<engine::MeshFilter>()->mesh;
        ASSERT_TRUE(mesh);
        float inner = 1e9f;
        for (const auto& v : mesh->vertices) inner = std::min(inner, std::hypot(v.position.x, v.position.z));
        std::vector<engine::Vec3> wall;
        for (int i = 0; i < 16; ++i) {
            float a = 2 * engine::kPi * static_cast<float>(i) / 16;
            for (float y : {-0.03f, 0.0f, 0.03f})
                wall.push_back(rim->transform().TransformPoint({inner * 0.99f * std::cos(a), y, inner * 0.99f * std::sin(a)}));
        }
        ringPoints += DrawnAt(*rim, wall);
    }
    EXPECT_GE(ringPoints, 4);

    // Balls on screen (in the rack, rolling or dropping) are drawn where the camera puts them.
    auto ballsDrawn = [&] {
        int n = 0;
        engine::GameObject::ForEachLiveObject([&](engine::GameObject& o) {
            if (!o.CompareTag("Ball") || !o.activeInHierarchy()) return;
            auto* look = o.GetComponentInChildren<engine::MeshRenderer>();
            if (!look) return;
            engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(o.transform().position());
            bool onScreen = s.z > 0 && s.x > 0 && s.y > 0 && s.x < static_cast<float>(width) && s.y < static_cast<float>(height);
            if (onScreen && DrawnAt(look->gameObject(), {o.transform().position()}) == 1) ++n;
        });
        return n;
    };
    int ballsSeen = ballsDrawn();
    for (int i = 0; i < 120 && ballsSeen == 0; ++i) {
        if (i % 40 == 0) Throw(SDLK_s);
        Frame();
        ballsSeen = ballsDrawn();
    }
    EXPECT_GE(ballsSeen, 1) << "no ball was drawn";

    auto shot = data.path() / "table.png";
    ASSERT_TRUE(loop->SaveScreenshot(shot.string()));
    SDL_Surface* s = IMG_Load(shot.c_str());
    ASSERT_NE(s, nullptr);
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ABGR8888, 0);
    SDL_FreeSurface(s);
    std::set<uint32_t> colours;
    for (int y = 0; y < rgba->h; y += 4)
        for (int x = 0; x < rgba->w; x += 4)
            colours.insert(*reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4));
    SDL_FreeSurface(rgba);
    EXPECT_GT(colours.size(), 200u) << "a blank or flat frame";
}

}  // namespace
}  // namespace pellark::test
