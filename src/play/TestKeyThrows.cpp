#include "play/TestKeyThrows.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace pellark {

void TestKeyThrows::Poll(InputFeed& feed) {
    using engine::KeyCode;
    if (engine::Application::IsMobile()) return;
    auto fixed = [&](KeyCode key, float start, float sideways, float strength) {
        if (engine::Input::GetKeyDown(key)) feed.ThrowDirectly(start, sideways, strength);
    };
    fixed(KeyCode::W, 0, 0, 0.69f);
    fixed(KeyCode::Q, -0.13f, 0.078f, 0.71f);
    fixed(KeyCode::E, 0.13f, -0.078f, 0.71f);
    fixed(KeyCode::S, 0, 0, 0.63f);
    fixed(KeyCode::X, 0, 0, 0.581f);
    if (engine::Input::GetKeyDown(KeyCode::Alpha2)) {
        float start = dice_.value() * 0.3f - 0.15f;
        float sideways = dice_.value() * 0.156f - 0.078f;
        feed.ThrowDirectly(start, sideways, dice_.value() * 0.2f + 0.7f);
    }
    if (engine::Input::GetKeyDown(KeyCode::Alpha1)) {
        float sideways = dice_.value() * 0.016f + 0.07f;
        feed.ThrowDirectly(-0.14f, sideways, dice_.value() * 0.2f + 0.73f);
    }
    if (engine::Input::GetKeyDown(KeyCode::Alpha3)) {
        float sideways = dice_.value() * 0.016f - 0.07f;
        feed.ThrowDirectly(0.12f, sideways, dice_.value() * 0.2f + 0.73f);
    }
}

}  // namespace pellark
