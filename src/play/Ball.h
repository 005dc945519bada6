#pragma once
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class AudioClip;
class AudioSource;
class MeshRenderer;
class ParticleSystem;
class Rigidbody;
class SphereCollider;
class TrailRenderer;
}  // namespace engine

namespace pellark {

class BallManager;
class BonusManager;
class CameraLogic;
class Shadow;

// The trail a ball skin draws behind the ball.
enum class BALL_TRAIL { NONE = 0, EXCLUSIVE = 1 };

// One rolling ball, made by the rack from "Balls/Ball". It launches itself, bends its path with the
// spin input, turns contacts into sounds, and leaves the table when a hole is done with it.
//
// Its two flags give four conditions: waiting (in the rack, or returned without a registered throw:
// inactive, launchable), rolling (active, launchable), registered and sinking (active, not launchable)
// and used (neither).
class Ball : public engine::Component {
public:
    static constexpr float kLaunchHeight = 0.38f;

    float spinFactor = 0.5f;

    // Sounds, each read from a resource path in the ball data (default "Audio/Ball/<field name>").
    std::shared_ptr<engine::AudioClip> launchClip, rollClip, rollBackboardClip, holeClip, ballClackClip,
        alleyBankClip, hitRubberClip, hitBackingClip, hitGuardClip, fireLaunchClip;
    float alleyBankVolumeFactor = 0.5f;
    float hitRubberVolumeFactor = 0.5f;
    float hitBackingVolumeFactor = 0.5f;
    float hitGuardVolumeFactor = 0.5f;

    engine::Rigidbody* myRigidbody = nullptr;
    engine::Transform* myTransform = nullptr;
    engine::SphereCollider* myCollider = nullptr;
    engine::MeshRenderer* myRenderer = nullptr;
    engine::TrailRenderer* myTrailRenderer = nullptr;
    engine::MeshRenderer* myRingRenderer = nullptr;
    engine::ParticleSystem* myFireEmitter = nullptr;
    engine::ParticleSystem* myBlueFireEmitter = nullptr;
    // [0] the rolling loop, [1] one-shots.
    std::array<engine::AudioSource*, 2> myAudioSource{};

    bool canBeLaunched = true;
    bool isActive = false;
    bool hitBackboard = false;
    int ballIndex = -1;
    float circ = 0;
    engine::Vec3 previousPosition;
    bool fadeSfxLoop = false;

    CameraLogic* cameraLogic = nullptr;
    BallManager* ballManager = nullptr;
    BonusManager* bonusManager = nullptr;

    void Launch(engine::Vec3 ballForce, float startPositionX, Shadow* myShadow, int index, BALL_TRAIL showTrail);
    void ApplyForce(engine::Vec3 ballForce);
    void HideBall();
    // Holds a waiting ball still at `position` (the throwing line) until it is launched. It lets other
    // balls pass through, so a ball rolling back cannot knock it away.
    void Ready(engine::Vec3 position);
    void HideRing();
    // In the lane between the throwing line and the end of the ramp.
    bool IsOnRamp() const;
    engine::Vec3 GetPosition() const;
    engine::Transform* GetTransform() const { return myTransform; }
    bool CanBeLaunched() const { return canBeLaunched; }
    void DisableLaunch() { canBeLaunched = false; }
    bool IsActive() const { return isActive; }
    void DisableActive() {
        isActive = false;
        hitBackboard = false;
    }
    void PlayEnterHoleSfx();
    void PlaySfx(const std::shared_ptr<engine::AudioClip>& clip, float vol);
    void PlaySfxLoop(const std::shared_ptr<engine::AudioClip>& clip);
    void StopSfxLoop();

    void Awake() override;
    void Start() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnCollisionExit(const engine::Collision& collision) override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

private:
    bool IsLastBall() const;
    void StopFireEmitters();
};

}  // namespace pellark
