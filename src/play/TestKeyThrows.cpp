/*
 * Maps test keys to throws and feeds one for each such key that went down this frame, on anything
 * but a mobile device.
 */
#include "play/TestKeyThrows.h"

#include "engine/core/Application.h"
#include "engine/input/Input.h"

namespace pellark {

std::optional<SwipeThrow> TestKeyThrows::ThrowOf(engine::KeyCode key, engine::RandomStream& dice) {
    using engine::KeyCode;
    // The letter keys give fixed throws and draw nothing from the stream. The digit keys draw, so
    // the number and order of their draws decide what later users of the stream get.
    switch (key) {
        case KeyCode::W: return SwipeThrow{0, 0, 0.69f};
        case KeyCode::Q: return SwipeThrow{-0.13f, 0.078f, 0.71f};
        case KeyCode::E: return SwipeThrow{0.13f, -0.078f, 0.71f};
        case KeyCode::S: return SwipeThrow{0, 0, 0.63f};
        case KeyCode::X: return SwipeThrow{0, 0, 0.581f};
        // Draws start, sideways and strength in that order; three draws of 0.5 give about 0, 0 and
        // 0.8.
        case KeyCode::Alpha2: {
            float start = dice.value() * 0.3f - 0.15f;
            float sideways = dice.value() * 0.156f - 0.078f;
            return SwipeThrow{start, sideways, dice.value() * 0.2f + 0.7f};
        }
        case KeyCode::Alpha1: {
            float sideways = dice.value() * 0.016f + 0.07f;
            return SwipeThrow{-0.14f, sideways, dice.value() * 0.2f + 0.73f};
        }
        case KeyCode::Alpha3: {
            float sideways = dice.value() * 0.016f - 0.07f;
            return SwipeThrow{0.12f, sideways, dice.value() * 0.2f + 0.73f};
        }
        default: return std::nullopt;
    }
}

void TestKeyThrows::Poll(InputFeed& feed) {
    using engine::KeyCode;
    if (engine::Application::IsMobile()) return;
    // Several keys pressed in one frame throw one after another in this order.
    for (KeyCode key : {KeyCode::W, KeyCode::Q, KeyCode::E, KeyCode::S, KeyCode::X, KeyCode::Alpha2, KeyCode::Alpha1,
                        KeyCode::Alpha3})
        if (engine::Input::GetKeyDown(key))
            if (std::optional<SwipeThrow> t = ThrowOf(key, dice_)) feed.ThrowDirectly(t->start, t->sideways, t->strength);
}

}  // namespace pellark
