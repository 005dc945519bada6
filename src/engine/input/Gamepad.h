#pragma once
#include <array>

namespace engine {

// The buttons and axes of a game controller laid out like the common console pad.
enum class GamepadButton { A, B, X, Y, Back, Start, LeftShoulder, RightShoulder, DPadUp, DPadDown, DPadLeft, DPadRight, Count };
// Sticks run from -1 to 1 with up and right positive; triggers from 0 (released) to 1.
enum class GamepadAxis { LeftX, LeftY, LeftTrigger, RightTrigger, Count };

struct GamepadState {
    static constexpr size_t kButtons = static_cast<size_t>(GamepadButton::Count);
    bool connected = false;
    std::array<float, static_cast<size_t>(GamepadAxis::Count)> axes{};
    std::array<bool, kButtons> held{}, down{}, up{};
};

}  // namespace engine
