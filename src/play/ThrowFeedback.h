#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class Label;
class RectTransform;
class SpriteRenderer;
}  // namespace engine

namespace pellark {

class BallManager;
class MainGame;

// What the table tells the player about a throw, on "TableCanvas": while swiping, a row of dots from the
// readied ball along the throw's direction, as long as the throw is strong; "+N" rising from the hole
// that scored; a line of text when a throw rolls back or misses every hole.
class ThrowFeedback : public engine::Component {
public:
    // Hint dots: how far up the lane the row reaches at the weakest and the strongest throw.
    float hintMinLength = 0.3f;
    float hintMaxLength = 1.7f;
    // Throws stronger than this are likely to overshoot the top row: the hint turns red.
    float hintStrongPower = 0.76f;
    float laneSlope = 0.0437f;  // rise of the lane per unit towards the holes, so the dots lie on it
    float popupSeconds = 1.1f;
    float popupRise = 70;  // canvas units
    float cueSeconds = 1.6f;

    void ShowPoints(engine::Vec3 world, int points);
    void ShowCue(const std::string& text);

    // The hint's dots in use this frame (for tests and the screenshot checks).
    int HintDotsShown() const;
    const std::string& cueText() const;

    void Awake() override;
    void Update() override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

private:
    struct Popup {
        engine::Label* label = nullptr;
        engine::RectTransform* rect = nullptr;
        engine::Vec3 world;
        float age = -1;  // negative: unused
    };
    void UpdateHint();
    void UpdatePopups(float dt);

    std::vector<Popup> popups_;
    size_t nextPopup_ = 0;
    engine::Label* cue_ = nullptr;
    float cueAge_ = -1;
    std::vector<engine::SpriteRenderer*> dots_;
    MainGame* mainGame_ = nullptr;
    BallManager* ballManager_ = nullptr;
};

}  // namespace pellark
