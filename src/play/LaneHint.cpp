/*
 * Decides each frame whether the hint is wanted, lets the wait build up while it is, and then runs
 * a looping stroke of the drawn finger. Registered scores arrive by event and raise a saved count,
 * and once that count reaches its limit Update no longer wants the hint.
 */
#include "play/LaneHint.h"

#include <algorithm>
#include <cmath>

#include "app/GameStateManager.h"
#include "app/Replays.h"
#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "play/Ball.h"
#include "play/BallManager.h"

namespace pellark {

void LaneHint::Read(const engine::Json& j, engine::LoadContext&) {
    engine::ReadField(j, "learnAfterScores", learnAfterScores);
    engine::ReadField(j, "idleSeconds", idleSeconds);
    engine::ReadField(j, "strokeSeconds", strokeSeconds);
    engine::ReadField(j, "restSeconds", restSeconds);
    engine::ReadField(j, "strokeFrom", strokeFrom);
    engine::ReadField(j, "strokeTo", strokeTo);
}

bool LaneHint::Learned() const { return engine::Prefs::GetInt(SCORES_KEY) >= learnAfterScores; }

void LaneHint::Awake() {
    ballManager_ = engine::GameObject::FindComponent<BallManager>("BallManager");
    group_ = gameObject().GetComponent<engine::CanvasGroup>();
    if (engine::Transform* f = transform().Find("Finger")) {
        finger_ = f->gameObject().GetComponent<engine::RectTransform>();
        fingerImage_ = f->gameObject().GetComponent<engine::Image>();
    }
    if (group_) group_->alpha = 0;
    // The baseline for the first event: only a rise above the score found here counts.
    lastScore_ = ScoreManager::GetScore();
    BallManager::RegisteredScore.Subscribe(this, &LaneHint::OnRegisteredScore);
}

void LaneHint::OnDestroy() { BallManager::RegisteredScore.Unsubscribe(this, &LaneHint::OnRegisteredScore); }

// The event also comes for throws that earned nothing, so a gain is found by comparing scores.
// lastScore_ moves on before the early return, so points made in a replay are not counted at a
// later throw.
void LaneHint::OnRegisteredScore(const void*, const engine::EventArgs&) {
    const int score = ScoreManager::GetScore();
    const bool scored = score > lastScore_;
    lastScore_ = score;
    if (!scored || !forPlayer || Replays::Running()) return;
    const int scores = engine::Prefs::GetInt(SCORES_KEY);
    // The saved count stops at the limit.
    if (scores < learnAfterScores) engine::Prefs::SetInt(SCORES_KEY, scores + 1);
}

bool LaneHint::BallWaiting() const {
    if (!ballManager_ || ballManager_->GetNumBallsLeft() <= 0) return false;
    // Empty entries in the list count as balls that are not active.
    return std::none_of(ballManager_->balls.begin(), ballManager_->balls.end(),
                        [](const Ball* b) { return b && b->IsActive(); });
}

bool LaneHint::Showing() const { return group_ && group_->alpha > 0; }

void LaneHint::Update() {
    if (!group_) return;
    const bool touching = engine::Input::GetMouseButton(0) || engine::Input::touchCount() > 0;
    const bool wanted = forPlayer && !Replays::Running() && !Learned() &&
                        GameStateManager::GetGameState() == GAME_STATE::GAME && BallWaiting() && !touching;
    // Real time: the game may run slowly, and the hint is for the player's eyes.
    const float dt = engine::Time::unscaledDeltaTime();
    // A single frame in which the hint is not wanted, such as a touch, starts the whole wait
    // again.
    idle_ = wanted ? idle_ + dt : 0;
    if (idle_ < idleSeconds) {
        group_->alpha = 0;
        // The next showing begins with a stroke from its start.
        clock_ = 0;
        return;
    }
    // With the default values a cycle lasts 1.9 seconds: t climbs to 1 within 1.3 seconds and
    // stays there for the 0.6 of rest.
    clock_ = std::fmod(clock_ + dt, strokeSeconds + restSeconds);
    const float t = std::min(1.0f, clock_ / strokeSeconds);
    // The finger eases up the lane, fading in as it sets off and out as it lets go; the words stay,
    // so that the hint reads at any moment.
    const float eased = 1 - (1 - t) * (1 - t);
    // Halfway through the stroke t is 0.5 and eased 0.75, so with the defaults the finger is
    // already at 150 + 280 * 0.75 = 360.
    if (finger_) finger_->anchoredPosition.y = strokeFrom + (strokeTo - strokeFrom) * eased;
    // The finger is fully opaque from t = 1/6 to t = 5/6 and fades linearly outside that; during
    // the rest it is hidden.
    if (fingerImage_) fingerImage_->color.a = clock_ < strokeSeconds ? std::clamp(std::min(t, 1 - t) * 6, 0.0f, 1.0f) : 0;
    // The whole hint fades in over the 0.3 seconds after the wait is over.
    group_->alpha = std::min(1.0f, (idle_ - idleSeconds) / 0.3f);
}

}  // namespace pellark
