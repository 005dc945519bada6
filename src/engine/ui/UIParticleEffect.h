#pragma once
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace engine {

// Sprites that spring from the effect's rectangle, fly off, grow or shrink and fade. Runs on real time,
// so it keeps moving while the game is paused. Each time the component becomes enabled (and when it
// first runs) it starts afresh with a burst; `rate` keeps emitting while playing.
//   {"type": "UIParticleEffect", "sprite": "UI/Classic/Textures/star", "burst": 20, "rate": 5,
//    "lifetime": 1.5, "speed": 120, "speedVariance": 40, "angle": 90, "spread": 60, "gravity": [0, -50],
//    "startSize": 24, "endSize": 8, "startColor": "#ffffffff", "endColor": "#ffffff00", "maxParticles": 100,
//    "playOnAwake": true}
class UIParticleEffect : public Graphic {
public:
    UIParticleEffect() { raycastTarget = false; }

    Sprite sprite;
    int burst = 10;
    float rate = 0;  // per second
    float lifetime = 1;
    float speed = 100;
    float speedVariance = 0;
    float angle = 90;  // degrees, 0 = right, 90 = up
    float spread = 360;
    Vec2 gravity;
    float startSize = 16;
    float endSize = 16;
    Color startColor{1, 1, 1, 1};
    Color endColor{1, 1, 1, 0};
    int maxParticles = 200;
    bool playOnAwake = true;

    void Play();
    void Stop() { playing_ = false; }
    void Clear() { particles_.clear(); }
    void Emit(int count);
    bool isPlaying() const { return playing_; }
    int particleCount() const { return static_cast<int>(particles_.size()); }

    void Update() override;
    void Draw(const UIFrame& frame, const UIDrawState& state, DrawList2D& out) override;
    void Read(const Json& j, LoadContext& ctx) override;

private:
    struct Particle {
        Vec2 position;  // own units, relative to the pivot
        Vec2 velocity;
        float age = 0, life = 1;
    };
    void Restart();
    std::vector<Particle> particles_;
    bool playing_ = false;
    float emitDebt_ = 0;
    long lastFrame_ = -10;
};

}  // namespace engine
