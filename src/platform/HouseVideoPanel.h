#pragma once
#include <functional>

#include "engine/core/Component.h"

namespace engine {
class Label;
class RectTransform;
}  // namespace engine

namespace platform {

// The full-screen "video" of the desktop advert stand-in: a few seconds of the maker's own advert
// with a countdown and a close button. Closing before the end earns nothing. It runs on real time,
// so a game held at speed 0 does not stop it.
class HouseVideoPanel : public engine::Component {
public:
    static constexpr float DURATION = 5.0f;

    // Builds the panel in the active scene; `ended(watched)` is called once when it goes.
    static HouseVideoPanel* Open(std::function<void(bool watched)> ended);

    void Close();
    float remaining() const { return remaining_; }

    void Update() override;
    void OnDestroy() override;

private:
    void End(bool watched);

    std::function<void(bool)> ended_;
    float remaining_ = DURATION;
    engine::Label* countdown_ = nullptr;
    engine::RectTransform* progress_ = nullptr;
    engine::RectTransform* ball_ = nullptr;
};

}  // namespace platform
