#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "main/DesktopLoop.h"

namespace pellark::test {
namespace {

// The real table in a window, balls thrown with the desktop test keys through SDL's event queue.
// Each check draws the same moment twice, once with the object hidden: the pixel where the camera
// projects the object must change, which proves that the object itself was drawn there.
class TableScreenshotTest : public ::testing::Test {
protected:
    void SetUp() override {
        options.dataDir = data.path().string();
        options.table = true;
        loop = std::make_unique<DesktopLoop>(options);
        std::string error;
        ASSERT_TRUE(loop->Start(error)) << error;
        if (!engine::Resources::Resolve("scenes/Game", engine::Prefab::kExtensions))
            GTEST_SKIP() << "the table scene is not there yet";
        for (int i = 0; i < 300 && !Camera(); ++i) Frame();
        ASSERT_NE(Camera(), nullptr) << "the table did not come up";
    }

    engine::Camera* Camera() const {
        auto* cam = engine::Camera::main();
        return cam && loop->session().world().scenes().IsLoaded("Game") ? cam : nullptr;
    }
    void Frame() {
        loop->Frame(1.0f / 60);
        loop->Present();
    }
    void Throw(SDL_Keycode key) {
        for (bool down : {true, false}) {
            SDL_Event e{};
            e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
            e.key.keysym.sym = key;
            SDL_PushEvent(&e);
            Frame();
        }
    }
    // Draws the present moment again without advancing the game.
    std::vector<uint8_t> Draw() {
        loop->renderer().EndFrame();
        return loop->renderer().ReadPixels(width, height);
    }
    std::array<int, 3> At(const std::vector<uint8_t>& px, engine::Vec3 world) const {
        engine::Vec3 s = engine::Camera::main()->WorldToScreenPoint(world);
        int x = std::clamp(static_cast<int>(s.x), 0, width - 1);
        int y = std::clamp(height - 1 - static_cast<int>(s.y), 0, height - 1);
        const uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    static int Difference(std::array<int, 3> a, std::array<int, 3> b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }
    // How many of `points` change by more than a little when `object`'s renderer is hidden.
    int DrawnAt(engine::GameObject& object, const std::vector<engine::Vec3>& points) {
        auto* r = object.GetComponent<engine::MeshRenderer>();
        EXPECT_NE(r, nullptr) << object.name();
        if (!r) return 0;
        auto shown = Draw();
        r->visible = false;
        auto hidden = Draw();
        r->visible = true;
        int n = 0;
        for (engine::Vec3 p : points)
            if (Difference(At(shown, p), At(hidden, p)) > 30) ++n;
        return n;
    }

    TempDir data;
    Options options;
    std::unique_ptr<DesktopLoop> loop;
    int width = 0, height = 0;
};

TEST_F(TableScreenshotTest, ShowsTheLaneAHoleRingAndTheBalls) {
    Throw(SDLK_w);
    for (int i = 0; i < 40; ++i) Frame();

    auto* lane = engine::GameObject::Find("Lane");
    ASSERT_NE(lane, nullptr);
    // The far half of the lane: the near end hides behind the front bank.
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
