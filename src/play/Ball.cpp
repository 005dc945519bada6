/*
 * Drives one ball through waiting, launch, rolling and hiding, with its sounds, trail and fire.
 * Awake gathers the components and scene objects, and most later code tolerates a missing one.
 * Launch resets the body, pushes it and sets isActive, which switches the per-frame methods from a
 * waiting ball to one in play. Physics steps then steer it, Update matches the rolling sound to
 * its speed and place, and LateUpdate turns it to fit the distance covered. Collisions set
 * hitBackboard, which ends the steering and changes the sounds, and for the last ball they also
 * start and stop slow motion.
 */
#include "play/Ball.h"

#include <algorithm>

#include "app/GameFlow.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/effects/TrailRenderer.h"
#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/resources/Resources.h"
#include "play/BallManager.h"
#include "play/BonusManager.h"
#include "play/CameraLogic.h"
#include "play/Shadow.h"

namespace pellark {

using engine::Vec3;

namespace {
template <typename T>
T* FindComponent(const char* objectName) {
    engine::GameObject* o = engine::GameObject::Find(objectName);
    return o ? o->GetComponent<T>() : nullptr;
}

engine::MeshRenderer* ChildRenderer(engine::Transform& root, const char* path) {
    engine::Transform* t = root.Find(path);
    return t ? t->gameObject().GetComponent<engine::MeshRenderer>() : nullptr;
}

template <typename T>
T* ChildComponent(engine::Transform& root, const char* path) {
    engine::Transform* t = root.Find(path);
    return t ? t->gameObject().GetComponent<T>() : nullptr;
}

// The field name gives the default path, so launchClip starts as Audio/Ball/launchClip; a path in
// the data takes its place before the clip is loaded.
void ReadClip(const engine::Json& j, const char* field, std::shared_ptr<engine::AudioClip>& clip) {
    std::string path = std::string("Audio/Ball/") + field;
    engine::ReadField(j, field, path);
    clip = engine::Resources::Load<engine::AudioClip>(path);
}

// Louder with speed, up to full volume: speed 5 with factor 0.1 gives 0.5, and speed 20 gives 1
// rather than 2.
float Volume(float speed, float factor) { return std::clamp(speed * factor, 0.0f, 1.0f); }
}  // namespace

void Ball::Read(const engine::Json& j, engine::LoadContext&) {
    engine::ReadField(j, "spinFactor", spinFactor);
    ReadClip(j, "launchClip", launchClip);
    ReadClip(j, "rollClip", rollClip);
    ReadClip(j, "rollBackboardClip", rollBackboardClip);
    ReadClip(j, "holeClip", holeClip);
    ReadClip(j, "ballClackClip", ballClackClip);
    ReadClip(j, "alleyBankClip", alleyBankClip);
    ReadClip(j, "hitRubberClip", hitRubberClip);
    ReadClip(j, "hitBackingClip", hitBackingClip);
    ReadClip(j, "hitGuardClip", hitGuardClip);
    ReadClip(j, "fireLaunchClip", fireLaunchClip);
    engine::ReadField(j, "alleyBankVolumeFactor", alleyBankVolumeFactor);
    engine::ReadField(j, "hitRubberVolumeFactor", hitRubberVolumeFactor);
    engine::ReadField(j, "hitBackingVolumeFactor", hitBackingVolumeFactor);
    engine::ReadField(j, "hitGuardVolumeFactor", hitGuardVolumeFactor);
}

void Ball::Awake() {
    myRigidbody = GetComponent<engine::Rigidbody>();
    myTransform = &transform();
    myCollider = GetComponent<engine::SphereCollider>();
    myRenderer = ChildRenderer(transform(), "ball_generic");
    myTrailRenderer = ChildComponent<engine::TrailRenderer>(transform(), "TrailRenderer");
    myRingRenderer = ChildRenderer(transform(), "SaturnRing/saturn_ring");
    myFireEmitter = ChildComponent<engine::ParticleSystem>(transform(), "Fire");
    myBlueFireEmitter = ChildComponent<engine::ParticleSystem>(transform(), "BlueFire");
    if (myTrailRenderer) myTrailRenderer->SetEnabled(false);
    if (myRingRenderer) myRingRenderer->visible = false;
    // Stop is followed by Clear so that particles already in the air do not stay on screen.
    StopFireEmitters();
    if (myFireEmitter) myFireEmitter->Clear();
    if (myBlueFireEmitter) myBlueFireEmitter->Clear();
    // The ball data carries the two channels, so they wake with the ball.
    auto sources = gameObject().GetComponents<engine::AudioSource>();
    // Channel 0 carries the rolling loop and channel 1 the one-shot sounds. A channel the data
    // lacks is added here.
    for (size_t i = 0; i < myAudioSource.size(); ++i)
        myAudioSource[i] = i < sources.size() ? sources[i] : gameObject().AddComponent<engine::AudioSource>();
    hitBackboard = false;
    canBeLaunched = true;
    isActive = false;
    cameraLogic = FindComponent<CameraLogic>("Main Camera");
    ballManager = FindComponent<BallManager>("BallManager");
    bonusManager = FindComponent<BonusManager>("BonusManager");
    // The circumference, radius times 2π. Without a collider it is 0, which switches off the
    // rolling look in LateUpdate and avoids a division by zero there.
    circ = myCollider ? myCollider->halfExtents().x * 6.2831855f : 0.0f;
    previousPosition = transform().position();
    fadeSfxLoop = false;
}

void Ball::Start() {
    if (myRigidbody) myRigidbody->SetUseGravity(true);
    if (myCollider) myCollider->SetTrigger(false);
}

void Ball::StopFireEmitters() {
    if (myFireEmitter) myFireEmitter->Stop();
    if (myBlueFireEmitter) myBlueFireEmitter->Stop();
}

// Puts the ball on the throwing line and sends it off. It undoes what HideBall and Ready set (no
// gravity, trigger collider, hidden renderer), so it works after either of them.
void Ball::Launch(Vec3 ballForce, float startPositionX, Shadow* myShadow, int index, BALL_TRAIL showTrail) {
    hitBackboard = false;
    ballIndex = index;
    myTransform->SetPosition({startPositionX, kLaunchHeight, 0});
    // The rolling look measures from here, not from where the ball waited.
    previousPosition = myTransform->position();
    if (myRigidbody) {
        // Speed left from the rack would add to the impulse, so it is cleared before ApplyForce.
        myRigidbody->SetVelocity({});
        myRigidbody->SetAngularVelocity({});
        myRigidbody->SetUseGravity(true);
        // A ball in play never sleeps: a slow ball keeps feeling gravity until a hole or zone takes it.
        myRigidbody->SetCanSleep(false);
    }
    if (myCollider) myCollider->SetTrigger(false);
    ApplyForce(ballForce);
    if (myRenderer) myRenderer->visible = true;
    if (myTrailRenderer) {
        // Whatever it recorded while the ball waited would streak from the rack to the throwing line.
        myTrailRenderer->Clear();
        if (showTrail == BALL_TRAIL::EXCLUSIVE) myTrailRenderer->SetEnabled(true);
    }
    // A streak of 0 to 2 has no fire, 3 to 5 has the ordinary fire and 6 or more the blue one;
    // both fires share one launch sound.
    int streak = bonusManager ? bonusManager->count : 0;
    if (streak >= 3) {
        engine::ParticleSystem* fire = streak >= 6 ? myBlueFireEmitter : myFireEmitter;
        if (fire) fire->Play();
        PlaySfx(fireLaunchClip, 1);
    }
    if (myShadow) myShadow->SetFollowObject(&gameObject());
    isActive = true;
    PlaySfx(launchClip, 1);
    PlaySfxLoop(rollClip);
}

void Ball::ApplyForce(Vec3 ballForce) {
    if (myRigidbody) myRigidbody->AddForce(ballForce, engine::ForceMode::Impulse);
}

// Parks the ball far below the scene. With gravity off and the collider a trigger, it neither
// falls further nor pushes other bodies, and it may sleep again.
void Ball::HideBall() {
    hitBackboard = false;
    myTransform->SetPosition({0, -1000, 0});
    if (myRigidbody) {
        myRigidbody->SetUseGravity(false);
        myRigidbody->SetVelocity({});
        myRigidbody->SetAngularVelocity({});
        myRigidbody->SetCanSleep(true);
    }
    if (myCollider) myCollider->SetTrigger(true);
    if (myRenderer) myRenderer->visible = false;
    if (myTrailRenderer) myTrailRenderer->Clear();
    StopFireEmitters();
}

// Shows the ball waiting at the given place. Setting previousPosition as well keeps the jump there
// from being taken for rolling.
void Ball::Ready(Vec3 position) {
    myTransform->SetPosition(position);
    previousPosition = position;
    if (myRigidbody) {
        myRigidbody->SetUseGravity(false);
        myRigidbody->SetVelocity({});
        myRigidbody->SetAngularVelocity({});
    }
    if (myCollider) myCollider->SetTrigger(true);
    if (myRenderer) myRenderer->visible = true;
}

void Ball::HideRing() {
    if (!myRingRenderer) return;
    // The renderer sits on a child of SaturnRing, so switching off its parent takes the whole ring
    // away, not just this mesh.
    if (engine::Transform* ring = myRingRenderer->transform().parent()) ring->gameObject().SetActive(false);
}

bool Ball::IsOnRamp() const {
    Vec3 p = GetPosition();
    return p.x > -0.3f && p.z > -1.8f && p.z < -0.06f;
}

Vec3 Ball::GetPosition() const { return myTransform->position(); }

void Ball::PlayEnterHoleSfx() { PlaySfx(holeClip, 1); }

void Ball::PlaySfx(const std::shared_ptr<engine::AudioClip>& clip, float vol) {
    if (GameFlow::IsAudioEnabled() && myAudioSource[1]) myAudioSource[1]->PlayOneShot(clip, vol);
}

// Does nothing while a loop is still playing, so it can be called every frame. A different clip
// therefore starts only once the old one has stopped, and volume returns to 1 after a fade.
void Ball::PlaySfxLoop(const std::shared_ptr<engine::AudioClip>& clip) {
    engine::AudioSource* loop = myAudioSource[0];
    if (!GameFlow::IsAudioEnabled() || !loop || loop->isPlaying()) return;
    loop->clip = clip;
    loop->volume = 1;
    loop->Play();
    fadeSfxLoop = false;
}

// Only asks for a fade; Update lowers the volume and does the stopping. Once begun, the fade runs
// to its end even if the ball rolls back into a sounding area.
void Ball::StopSfxLoop() {
    if (myAudioSource[0] && myAudioSource[0]->isPlaying()) fadeSfxLoop = true;
}

// Also false without a manager, so code behind a true answer may use ballManager unchecked.
bool Ball::IsLastBall() const { return ballManager && ballIndex == ballManager->GetLastBallIndex(); }

void Ball::FixedUpdate() {
    if (!myRigidbody) return;
    if (isActive) {
        // The player's tilt pushes the ball sideways only until it first touches the backboard.
        if (!hitBackboard && ballManager)
            myRigidbody->AddForce({-spinFactor * ballManager->accelerometerInput, 0, 0});
        return;
    }
    // A waiting ball may only roll down the rack, towards the player.
    Vec3 v = myRigidbody->velocity();
    myRigidbody->SetVelocity(v.z < 0 ? Vec3{} : Vec3{0, 0, v.z});
}

void Ball::Update() {
    engine::AudioSource* loop = myAudioSource[0];
    if (!isActive || !GameFlow::IsAudioEnabled() || !loop) return;
    if (fadeSfxLoop) {
        // Each frame removes a share of what is left: at 0.02 s, 8 percent, so 1 becomes 0.92. As
        // the steps keep shrinking, the loop is cut off below 0.1.
        loop->SetVolume(engine::Lerp(loop->volume, 0, engine::Time::deltaTime() * 4));
        if (loop->volume < 0.1f) {
            loop->Stop();
            fadeSfxLoop = false;
        }
    }
    float speed = myRigidbody ? myRigidbody->velocity().Length() : 0.0f;
    // Pitch climbs with speed and reaches its normal 1 at speed 0.8; a ball at rest gives 0.
    loop->SetPitch(std::min(speed * 1.25f, 1.0f));
    Vec3 p = GetPosition();
    // Past z = -2.05 the backboard sound needs an earlier backboard hit. A ball there without one
    // gets the fade instead, which frees the channel for the next clip.
    if (p.x > -0.25f && p.z < -2.05f && hitBackboard) PlaySfxLoop(rollBackboardClip);
    else if (p.x > -0.25f && p.z >= -2.05f && p.z < -0.06f) PlaySfxLoop(rollClip);
    else StopSfxLoop();
}

void Ball::LateUpdate() {
    if (!isActive && !(myRigidbody && myRigidbody->velocity().z > 0)) return;
    Vec3 p = GetPosition();
    Vec3 d = p - previousPosition;
    if (circ > 0 && d.SqrLength() > 0) {
        // Moving one circumference along z gives a full 360 degrees about x, and half of one gives
        // 180; sideways movement turns it about z. The new turn multiplies from the left so that
        // it acts about the world's axes, however the ball is already turned.
        Vec3 angles = Vec3{d.z, 0, -d.x} / circ * 360.0f;
        myTransform->SetRotation(engine::Quat::Euler(angles) * myTransform->rotation());
    }
    previousPosition = p;
}

// The tag of the object hit picks the sound, and impact speed sets the volume for all but ball
// against ball. The last ball's slow motion ends at the rubber or the backboard, whichever comes
// first.
void Ball::OnCollisionEnter(const engine::Collision& collision) {
    const engine::GameObject& other = *collision.gameObject;
    float s = collision.relativeSpeed();
    if (other.CompareTag("AlleyWall")) {
        PlaySfx(alleyBankClip, Volume(s, alleyBankVolumeFactor));
    } else if (other.CompareTag("Rubber")) {
        PlaySfx(hitRubberClip, Volume(s, hitRubberVolumeFactor));
        if (IsLastBall()) ballManager->StopSlowMotion();
    } else if (other.CompareTag("Backboard")) {
        PlaySfx(hitBackingClip, Volume(s, hitBackingVolumeFactor));
        hitBackboard = true;
        if (IsLastBall()) ballManager->StopSlowMotion();
    } else if (other.CompareTag("Ball")) {
        // Waiting balls stay silent when they knock together in the rack.
        if (isActive) PlaySfx(ballClackClip, 1);
    } else if (other.CompareTag("Guard")) {
        if (!hitBackboard) PlaySfx(hitGuardClip, Volume(s, hitGuardVolumeFactor));
    }
}

void Ball::OnCollisionExit(const engine::Collision& collision) {
    if (!collision.gameObject->CompareTag("Pellark") || !IsLastBall() || !myRigidbody) return;
    // Slow motion and the camera's follow start only if the last ball leaves this surface moving
    // upwards; one that drops or rolls off level changes nothing.
    if (myRigidbody->velocity().y <= 0) return;
    ballManager->StartSlowMotion();
    if (cameraLogic) cameraLogic->SetTarget(myTransform);
}

}  // namespace pellark
