#pragma once
// The real table in a window for the screenshot tests: balls thrown with the desktop test keys through
// SDL's event queue, and a check that an object was drawn where the camera puts it: the same moment is
// drawn twice, once with the object hidden, and the pixel must change.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "main/DesktopLoop.h"

namespace pellark::test {

class TableWindow : public ::testing::Test {
protected:
    // Opens the window at w x h and waits for the table; false (with a failure or skip) if it does not come.
    bool Open(int w, int h) {
        options.dataDir = data.path().string();
        options.table = true;
        options.width = w;
        options.height = h;
        loop = std::make_unique<DesktopLoop>(options);
        std::string error;
        if (!loop->Start(error)) {
            ADD_FAILURE() << error;
            return false;
        }
        if (!engine::Resources::Resolve("scenes/Game", engine::Prefab::kExtensions)) {
            ADD_FAILURE() << "the table scene is not there";
            return false;
        }
        for (int i = 0; i < 300 && !Camera(); ++i) Frame();
        EXPECT_NE(Camera(), nullptr) << "the table did not come up";
        if (!Camera()) return false;
        Draw();  // learns the picture's size
        return width > 0 && height > 0;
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
    engine::Vec3 Screen(engine::Vec3 world) const { return engine::Camera::main()->WorldToScreenPoint(world); }
    // A pixel by screen position (y = 0 at the bottom, as the camera maps).
    std::array<int, 3> Pixel(const std::vector<uint8_t>& px, float sx, float sy) const {
        int x = std::clamp(static_cast<int>(sx), 0, width - 1);
        int y = std::clamp(height - 1 - static_cast<int>(sy), 0, height - 1);
        const uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
        return {p[0], p[1], p[2]};
    }
    std::array<int, 3> At(const std::vector<uint8_t>& px, engine::Vec3 world) const {
        engine::Vec3 s = Screen(world);
        return Pixel(px, s.x, s.y);
    }
    static int Difference(std::array<int, 3> a, std::array<int, 3> b) {
        return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
    }
    // How many of the screen points change by more than a little when `object`'s renderer is hidden.
    int DrawnAtScreen(engine::GameObject& object, const std::vector<engine::Vec2>& points) {
        auto* r = object.GetComponent<engine::MeshRenderer>();
        EXPECT_NE(r, nullptr) << object.name();
        if (!r) return 0;
        auto shown = Draw();
        r->visible = false;
        auto hidden = Draw();
        r->visible = true;
        int n = 0;
        for (engine::Vec2 p : points)
            if (Difference(Pixel(shown, p.x, p.y), Pixel(hidden, p.x, p.y)) > 30) ++n;
        return n;
    }
    // How many of the screen points turn to the object's colour when it is painted flat magenta: for
    // objects whose neighbours look too much alike for hiding them to show.
    int PaintedAtScreen(engine::GameObject& object, const std::vector<engine::Vec2>& points) {
        auto* r = object.GetComponent<engine::MeshRenderer>();
        EXPECT_NE(r, nullptr) << object.name();
        if (!r) return 0;
        auto shown = Draw();
        auto own = r->material;
        auto paint = std::make_shared<engine::Material>();
        paint->color = engine::Color{1, 0, 1, 1};
        r->material = paint;
        auto painted = Draw();
        r->material = own;
        int n = 0;
        for (engine::Vec2 p : points) {
            auto c = Pixel(painted, p.x, p.y);
            if (Difference(Pixel(shown, p.x, p.y), c) > 60 && c[0] > c[1] + 60 && c[2] > c[1] + 60) ++n;
        }
        return n;
    }
    int DrawnAt(engine::GameObject& object, const std::vector<engine::Vec3>& points) {
        std::vector<engine::Vec2> onScreen;
        for (engine::Vec3 p : points) {
            engine::Vec3 s = Screen(p);
            onScreen.push_back({s.x, s.y});
        }
        return DrawnAtScreen(object, onScreen);
    }

    TempDir data;
    Options options;
    std::unique_ptr<DesktopLoop> loop;
    int width = 0, height = 0;
};

}  // namespace pellark::test
