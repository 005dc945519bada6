/*
 * Scores a ball that enters the hole's trigger and sets off the matching sounds, bursts and fire
 * effects. OnTriggerEnter first turns away balls that must not count, then settles the extra ball
 * and bonus, adds the points, and only afterwards picks the effects from the outcome. An ordinary
 * ball is left to Sink, which removes it after a delay, while an extra ball or a rolled-back one
 * is removed at once. The managers are looked up by name in Awake and tested before each use.
 */
#include "play/Hole.h"

#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "play/Ball.h"
#include "play/BallManager.h"
#include "play/BonusManager.h"
#include "play/CameraLogic.h"
#include "play/Table.h"
#include "play/ThrowFeedback.h"

namespace pellark {

namespace {
template <typename T>
T* FindComponent(const char* objectName) {
    engine::GameObject* o = engine::GameObject::Find(objectName);
    return o ? o->GetComponent<T>() : nullptr;
}

// The bigger the points, the bigger the burst; a bonus bursts at full size.
float EmitFactor(int points) {
    // Each step from 30 up to 100 points doubles the burst; other values, 10 and 20 among them,
    // give zero.
    switch (points) {
        case 30: return 0.0625f;
        case 40: return 0.125f;
        case 50: return 0.25f;
        case 100: return 0.5f;
        default: return 0.0f;
    }
}
}  // namespace

void Hole::Read(const engine::Json& j, engine::LoadContext&) {
    engine::ReadField(j, "points", points);
    engine::ReadField(j, "index", index);
    engine::ReadField(j, "waitDelay", waitDelay);
}

void Hole::Awake() {
    table = FindComponent<Table>("Table");
    ballManager = FindComponent<BallManager>("BallManager");
    bonusManager = FindComponent<BonusManager>("BonusManager");
    cameraLogic = FindComponent<CameraLogic>("Main Camera");
    feedback = FindComponent<ThrowFeedback>("TableCanvas");
    auto emitter = [this](const char* name) {
        engine::Transform* t = transform().Find(name);
        return t ? t->gameObject().GetComponent<engine::ParticleSystem>() : nullptr;
    };
    myStarEmitter = emitter("StarParticles");
    myParticleEmitter = emitter("HoopParticles_MRVA");
}

void Hole::OnTriggerEnter(engine::Collider& other) {
    engine::GameObject& obj = other.gameObject();
    if (!obj.CompareTag("Ball")) return;
    Ball* ball = obj.GetComponent<Ball>();
    if (!ball || !ball->IsActive()) return;
    // Such a hole marks a ball that came back: it is removed without scoring or RegisterScore, so
    // the throw does not count.
    if (points <= -2) {
        ball->HideBall();
        ball->DisableActive();
        if (feedback) feedback->ShowCue("The ball rolled back - throw it again");
        return;
    }
    // Another hole has registered this throw already.
    if (!ball->CanBeLaunched()) return;

    // Asked before BonusEarned, so the answer cannot depend on what that call does to the bonus
    // positions.
    bool extra = bonusManager && bonusManager->IsBallBonus(index);
    if (extra) {
        if (ballManager) {
            ballManager->StopSlowMotion();
            ballManager->AddTotalBalls();
        }
        if (cameraLogic) cameraLogic->SetTarget(nullptr);
        ball->HideBall();
        ball->DisableActive();
    } else {
        // The ball stays active until Sink, so this is what makes the launch test above turn it
        // away if it touches another hole meanwhile.
        ball->DisableLaunch();
    }
    // Before the points, so a multiplier bonus on this hole already counts for them.
    bool bonus = bonusManager && bonusManager->BonusEarned(index);
    ball->PlayEnterHoleSfx();
    // The popup shows the rise in score rather than the hole's points, so a hole of 50 that
    // AddScore credits with 100 shows 100.
    int before = ScoreManager::GetScore();
    ScoreManager::AddScore(points);
    if (feedback) {
        if (ScoreManager::GetScore() > before) feedback->ShowPoints(transform().position(), ScoreManager::GetScore() - before);
        else if (points <= 0 && !extra) feedback->ShowCue("Missed");
    }
    if (bonusManager) {
        // Counts by the hole's own points, whatever a multiplier made of them.
        if (points == 50) bonusManager->Register50();
        else if (points == 100) bonusManager->Register100();
    }
    // Started after the score and the 50 and 100 counters are updated, so the routine finds them
    // current.
    if (ballManager) StartRoutine(ballManager->RegisterScore());

    bool plain = !extra && !bonus;
    // Stays at full size for a bonus or extra ball; a plain hit replaces it with the factor for
    // its points.
    float f = 1;
    if (plain) {
        if (table) table->PlayScoreSfx(points);
        f = EmitFactor(points);
    } else if (cameraLogic) {
        cameraLogic->Shake();
    }
    if (myStarEmitter) myStarEmitter->EmitBurst(f);
    if (!plain) {
        if (myParticleEmitter) myParticleEmitter->EmitBurst(f);
        if (table && bonusManager) {
            // The ranges of the two fire states, 3 to 5 and above 5, do not overlap, so at most
            // one of these blocks runs per hit.
            if (bonusManager->IsOnFire()) {
                table->EmitParticles(f);
                table->StartFire();
            }
            if (bonusManager->IsBurningUp()) {
                table->EmitParticles(f);
                table->StartBurningUp();
                table->PlayExplosion();
            }
        }
    }
    // An extra ball is back among the balls left already and may be thrown again before the sink
    // delay is over; sinking it then would take the new throw off the table.
    if (!extra) StartRoutine(Sink(ball));
}

// Keeps the ball pointer across the wait, so the ball object has to outlive waitDelay.
engine::Routine Hole::Sink(Ball* ball) {
    co_await engine::WaitForSeconds(waitDelay);
    ball->HideBall();
    ball->DisableActive();
}

}  // namespace pellark
