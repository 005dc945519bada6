#pragma once
// A real window with the GLES renderer around a headless test world, and helpers to build a small
// table (lane, hole ring, ball) and read back what was drawn.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/window/Window.h"

namespace pellark::test {

struct Pixel {
    float r = 0, g = 0, b = 0;
    float max() const { return std::max({r, g, b}); }
};

inline ::testing::AssertionResult Near(Pixel p, engine::Color c, float tol = 0.04f) {
    if (std::fabs(p.r - c.r) <= tol && std::fabs(p.g - c.g) <= tol && std::fabs(p.b - c.b) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel (" << p.r << ", " << p.g << ", " << p.b << ") is not ("
                                         << c.r << ", " << c.g << ", " << c.b << ")";
}

class RenderFixture : public ::testing::Test {
protected:
    static inline const engine::Color kBackground{0.05f, 0.05f, 0.08f, 1};

    void SetUp() override {
        std::string error;
        engine::Window::Settings s;
        s.vsync = false;
        window_ = engine::Window::Create(s, error);
        ASSERT_TRUE(window_) << error;
        world_ = std::make_unique<TestWorld>();
        int w = 0, h = 0;
        window_->DrawableSize(w, h);
        engine::Screen::SetSize(w, h);
        ASSERT_TRUE(renderer().StartGpu(error)) << error;
        scene_ = world_->world().scenes().CreateScene("RenderTest");
    }

    void TearDown() override {
        if (world_) renderer().StopGpu();
        world_.reset();
        window_.reset();
    }

    engine::Renderer& renderer() { return world_->world().GetSystem<engine::Renderer>(); }

    // One frame: update, draw, read back, show.
    void Frame(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            world_->Step();
            pixels_ = renderer().ReadPixels(width_, height_);
            window_->Swap();
        }
    }

    // Screen point with the origin at the bottom left, as the camera maps it.
    Pixel At(float x, float y) const {
        int px = std::clamp(static_cast<int>(x), 0, width_ - 1);
        int py = std::clamp(height_ - 1 - static_cast<int>(y), 0, height_ - 1);
        const uint8_t* p = &pixels_[(static_cast<size_t>(py) * static_cast<size_t>(width_) + static_cast<size_t>(px)) * 4];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f};
    }
    Pixel AtWorld(engine::Vec3 world) const {
        engine::Vec3 s = camera_->WorldToScreenPoint(world);
        return At(s.x, s.y);
    }
    // Top-left origin, as the 2D draw list counts.
    Pixel AtTopLeft(float x, float y) const { return At(x, static_cast<float>(height_) - 1 - y); }

    engine::GameObject* MeshObject(const std::string& name, std::shared_ptr<engine::Mesh> mesh, engine::Color color,
                                   engine::Vec3 position, const std::string& shader = "lit") {
        auto* o = engine::GameObject::Create(name, scene_);
        o->transform().SetPosition(position);
        o->AddComponent<engine::MeshFilter>()->mesh = std::move(mesh);
        auto m = std::make_shared<engine::Material>();
        m->color = color;
        m->shader = shader;
        o->AddComponent<engine::MeshRenderer>()->material = m;
        return o;
    }

    // Looks down the lane from behind its near end, as the game's camera does.
    engine::Camera* AddTableCamera() {
        auto* o = engine::GameObject::Create("Main Camera", scene_);
        o->transform().SetPosition({0, 0.9f, 0.6f});
        o->transform().SetEulerAngles({30, 180, 0});
        camera_ = o->AddComponent<engine::Camera>();
        camera_->backgroundColor = kBackground;
        return camera_;
    }

    // A green lane from z = 0 to -2.6, a low red hole ring at z = -2 and a yellow ball on the lane.
    void BuildSmallTable() {
        AddTableCamera();
        MeshObject("Lane", engine::Mesh::Box({0.5f, 0.02f, 2.6f}), {0.15f, 0.6f, 0.25f}, {0, 0, -1.3f});
        MeshObject("Ring", engine::Mesh::Tube(0.08f, 0.1f, 0.01f), {0.9f, 0.1f, 0.1f}, {0, 0.015f, -2.0f});
        MeshObject("Ball", engine::Mesh::Sphere(0.06f), {1.0f, 0.85f, 0.1f}, {0.12f, 0.07f, -0.9f});
    }

    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<TestWorld> world_;
    engine::Scene* scene_ = nullptr;
    engine::Camera* camera_ = nullptr;
    std::vector<uint8_t> pixels_;
    int width_ = 0, height_ = 0;
};

}  // namespace pellark::test
