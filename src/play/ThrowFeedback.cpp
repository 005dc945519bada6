/*
 * Shows the aiming dots, the rising score texts and the cue line. Awake collects the labels and
 * sprites from the scene and hides them; afterwards ShowPoints and ShowCue start a text by setting
 * its age to 0, and Update ages it, fades it and marks it unused with an age of -1. The dots keep
 * no such state: they are worked out anew each frame from the throw that MainGame previews.
 */
#include "play/ThrowFeedback.h"

#include <algorithm>

#include "app/GameStateManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "play/BallManager.h"
#include "play/MainGame.h"
#include "play/WorldLabel.h"

namespace pellark {

namespace {
// The readied ball sits this high on the throwing line.
constexpr float kBallY = 0.38f;
// cueText returns a reference, so the empty answer needs a string that outlives the call.
const std::string kNoCue;
}  // namespace

void ThrowFeedback::Read(const engine::Json& j, engine::LoadContext&) {
    engine::ReadField(j, "hintMinLength", hintMinLength);
    engine::ReadField(j, "hintMaxLength", hintMaxLength);
    engine::ReadField(j, "hintStrongPower", hintStrongPower);
    engine::ReadField(j, "laneSlope", laneSlope);
    engine::ReadField(j, "popupSeconds", popupSeconds);
    engine::ReadField(j, "popupRise", popupRise);
    engine::ReadField(j, "cueSeconds", cueSeconds);
}

void ThrowFeedback::Awake() {
    mainGame_ = engine::GameObject::FindComponent<MainGame>("Game");
    ballManager_ = engine::GameObject::FindComponent<BallManager>("BallManager");
    if (engine::Transform* popups = transform().Find("Popups"))
        for (engine::Transform* t : popups->children()) {
            Popup p;
            p.label = t->gameObject().GetComponent<engine::Label>();
            p.rect = t->gameObject().GetComponent<engine::RectTransform>();
            // Only complete pairs are kept, so the other methods use label and rect without a
            // check.
            if (!p.label || !p.rect) continue;
            p.label->color.a = 0;
            popups_.push_back(p);
        }
    if (engine::Transform* cue = transform().Find("Cue")) {
        cue_ = cue->gameObject().GetComponent<engine::Label>();
        if (cue_) cue_->color.a = 0;
    }
    if (engine::GameObject* hint = engine::GameObject::Find("ThrowHint"))
        for (engine::Transform* t : hint->transform().children())
            if (auto* s = t->gameObject().GetComponent<engine::SpriteRenderer>()) {
                s->visible = false;
                dots_.push_back(s);
            }
}

void ThrowFeedback::ShowPoints(engine::Vec3 world, int points) {
    if (popups_.empty()) return;
    Popup& p = popups_[nextPopup_];
    // The popups are reused in turn. With three of them, a fourth score takes over the first, even
    // if that one is still rising.
    nextPopup_ = (nextPopup_ + 1) % popups_.size();
    p.label->text = "+" + std::to_string(points);
    p.world = world;
    p.age = 0;
    // Zero time passes, but the new text gets its place and opacity right away and does not wait
    // for the next Update.
    UpdatePopups(0);
}

void ThrowFeedback::ShowCue(const std::string& text) {
    if (!cue_) return;
    cue_->text = text;
    cue_->color.a = 1;
    cueAge_ = 0;
}

const std::string& ThrowFeedback::cueText() const { return cue_ && cueAge_ >= 0 ? cue_->text : kNoCue; }

int ThrowFeedback::HintDotsShown() const {
    return static_cast<int>(std::count_if(dots_.begin(), dots_.end(), [](const engine::SpriteRenderer* s) { return s->visible; }));
}

void ThrowFeedback::Update() {
    // Real time: the texts keep their pace in slow motion and fade even when the game stops.
    float dt = engine::Time::unscaledDeltaTime();
    UpdateHint();
    UpdatePopups(dt);
    if (cue_ && cueAge_ >= 0) {
        cueAge_ += dt;
        // Full until the last 0.4 s, then fading evenly: with cueSeconds at 1.6, the opacity is 1
        // up to 1.2 s and 0.5 at 1.4 s.
        float fade = std::clamp((cueSeconds - cueAge_) / 0.4f, 0.0f, 1.0f);
        cue_->color.a = fade;
        if (cueAge_ >= cueSeconds) cueAge_ = -1;
    }
}

void ThrowFeedback::UpdatePopups(float dt) {
    for (Popup& p : popups_) {
        if (p.age < 0) continue;
        p.age += dt;
        float t = p.age / popupSeconds;
        engine::Vec2 at;
        // A point that cannot be placed on the canvas only hides the text. Its age runs on, so it
        // can show again later until its time is up.
        if (t >= 1 || !WorldLabel::ToCanvas(*p.label, p.world, at)) {
            p.label->color.a = 0;
            if (t >= 1) p.age = -1;
            continue;
        }
        // Both anchors sit in the canvas's bottom left corner, so the position below counts from
        // there.
        p.rect->anchorMin = p.rect->anchorMax = {0, 0};
        // The rise is fast at first and slows down: halfway through, with popupRise at 70, three
        // quarters of it are done, 20 + 52.5 units above the point.
        p.rect->anchoredPosition = at + engine::Vec2{0, 20 + popupRise * (1 - (1 - t) * (1 - t))};
        // Stays opaque for the first two thirds of the time and fades over the last third.
        p.label->color.a = std::clamp((1 - t) * 3, 0.0f, 1.0f);
    }
}

void ThrowFeedback::UpdateHint() {
    std::optional<SwipeThrow> preview;
    if (mainGame_ && ballManager_ && GameStateManager::GetGameState() == GAME_STATE::GAME &&
        ballManager_->GetNumBallsLeft() > 0)
        preview = mainGame_->Preview();
    if (!preview) {
        for (auto* d : dots_) d->visible = false;
        return;
    }
    float power = std::clamp(preview->strength, 0.2f, 1.0f);
    // Maps a power of 0.2 to 1 onto the two lengths. With the defaults, 0.6 lies halfway and gives
    // 1.0.
    float length = hintMinLength + (hintMaxLength - hintMinLength) * (power - 0.2f) / 0.8f;
    // A preview exists only when ballManager_ is set, so it needs no check here.
    engine::Vec3 from{ballManager_->GetBallStartPosition(), kBallY, 0};
    engine::Vec3 dir = engine::Vec3{preview->sideways, 0, -1}.Normalized();
    // Green while the throw is in the scoring range, yellow towards its top, red when it will overshoot.
    engine::Color c = power >= hintStrongPower        ? engine::Color{1, 0.25f, 0.2f, 0.9f}
                      : power >= hintStrongPower - 0.1f ? engine::Color{1, 0.85f, 0.2f, 0.9f}
                                                        : engine::Color{0.4f, 1, 0.4f, 0.9f};
    size_t n = dots_.size();
    for (size_t i = 0; i < n; ++i) {
        // Counts from i + 1, so no dot lies on the ball itself and the last one marks the full
        // length.
        float f = static_cast<float>(i + 1) / static_cast<float>(n);
        engine::Vec3 p = from + dir * (length * f);
        // Along the lane's rise, just above its surface.
        p.y = kBallY - 0.03f + (-p.z) * laneSlope;
        dots_[i]->transform().SetPosition(p);
        dots_[i]->color = c;
        dots_[i]->visible = true;
    }
}

}  // namespace pellark
