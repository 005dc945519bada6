#pragma once
#include "engine/core/Component.h"

namespace engine {
class ParticleSystem;
}

namespace pellark {

class Ball;
class BallManager;
class BonusManager;
class CameraLogic;
class Table;
class ThrowFeedback;

// A scoring hole or a catch zone: the trigger volume under it registers the throw of an active ball
// that drops in, credits the points and sinks the ball.
//   points > 0   a scoring hole
//   -1 or 0      a catch zone that ends the throw without points
//   -2 or less   a zone that takes the ball off the table without using up its throw
class Hole : public engine::Component {
public:
    int points = 0;
    int index = 0;
    float waitDelay = 0.1f;
    // The children "StarParticles" and "HoopParticles_MRVA", where the hole has them.
    engine::ParticleSystem* myStarEmitter = nullptr;
    engine::ParticleSystem* myParticleEmitter = nullptr;

    Table* table = nullptr;
    BallManager* ballManager = nullptr;
    BonusManager* bonusManager = nullptr;
    CameraLogic* cameraLogic = nullptr;
    ThrowFeedback* feedback = nullptr;  // the "+N" over the hole and the miss texts

    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

private:
    engine::Routine Sink(Ball* ball);
};

}  // namespace pellark
