#pragma once
// A bare world with one scene, a screen of a chosen size and scripted input, for toolkit tests.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UISystem.h"

namespace uitest {

class UiFixture : public ::testing::Test {
public:
    void SetUp() override {
        engine::Screen::SetSize(640, 960);
        world.scenes().CreateScene("Test");
        engine::Input::Reset();
        engine::Input::SetSource(&input);
        canvas = engine::GameObject::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::Input::SetSource(nullptr);
        engine::Input::Reset();
        engine::Screen::SetSize(640, 960);
    }

    // Builds an object tree from panel JSON under `parent` (the canvas by default).
    engine::GameObject* Build(const std::string& json, engine::GameObject* parent = nullptr) {
        engine::Prefab p(engine::Json::parse(json));
        return engine::GameObject::Instantiate(p, &(parent ? parent : canvas)->transform());
    }
    engine::GameObject* At(engine::GameObject* root, const char* path) {
        engine::Transform* t = root->transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) world.Step(1.0f / 60.0f);
    }
    engine::UISystem& ui() { return world.GetSystem<engine::UISystem>(); }
    // The centre of an object on the screen, in input pixels (origin bottom left).
    engine::Vec2 Centre(engine::GameObject* o) {
        engine::Rect r;
        EXPECT_TRUE(engine::UISystem::ScreenRect(*o, r));
        return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
    }
    void Press(engine::Vec2 p) {
        input.MoveMouse(p);
        input.PressMouse(0);
        Step();
    }
    void MoveTo(engine::Vec2 p) {
        input.MoveMouse(p);
        Step();
    }
    void Release() {
        input.ReleaseMouse(0);
        Step();
    }
    void Tap(engine::Vec2 p) {
        Press(p);
        Release();
    }
    // Press at `from`, move to `to` in `steps` frames, release.
    void Drag(engine::Vec2 from, engine::Vec2 to, int steps) {
        Press(from);
        for (int i = 1; i <= steps; ++i) MoveTo(from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Release();
    }

    engine::World world;
    engine::ScriptedInput input;
    engine::GameObject* canvas = nullptr;
};

// A JSON object entry with a stretched or sized rectangle, for compact test panels.
inline std::string Box(float x, float y, float w, float h) {
    // Anchored at the canvas's bottom-left corner so positions read as canvas units.
    return R"({"type":"RectTransform","anchors":[0,0],"pivot":[0,0],"size":[)" + std::to_string(w) + "," +
           std::to_string(h) + R"(],"anchoredPosition":[)" + std::to_string(x) + "," + std::to_string(y) + "]}";
}
inline const char* kStretch = R"({"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]})";

}  // namespace uitest
