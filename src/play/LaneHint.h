#pragma once
#include "engine/core/Component.h"
#include "engine/core/Notification.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
}  // namespace engine

namespace pellark {

class BallManager;

// A newcomer's first games: while a ball waits and nobody touches the screen, "Swipe up to throw" over
// the lane and a finger drawn swiping up it, on "TableCanvas". Once the player has scored a few times
// the hint is learned for good (a plain preference); a replay or the simulation never shows it.
class LaneHint : public engine::Component {
public:
    static constexpr const char* SCORES_KEY = "ThrowHintScores";

    int learnAfterScores = 3;   // scoring throws, over all games, that make the hint learned
    float idleSeconds = 0.8f;   // a ball waits this long untouched before the hint shows
    float strokeSeconds = 1.3f; // one swipe of the drawn finger
    float restSeconds = 0.6f;   // between two swipes
    float strokeFrom = 150;     // the finger's path up the screen, canvas units from the bottom
    float strokeTo = 430;

    // Off for the simulation, whose throws are nobody's to learn.
    static inline bool forPlayer = true;

    bool Learned() const;
    bool Showing() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

private:
    void OnRegisteredScore(const void* sender, const engine::EventArgs& args);
    bool BallWaiting() const;

    BallManager* ballManager_ = nullptr;
    engine::CanvasGroup* group_ = nullptr;
    engine::RectTransform* finger_ = nullptr;
    engine::Image* fingerImage_ = nullptr;
    int lastScore_ = 0;
    float idle_ = 0;
    float clock_ = 0;
};

}  // namespace pellark
