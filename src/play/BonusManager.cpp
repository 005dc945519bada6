/*
 * Puts the three bonus icons on randomly drawn holes, pays the bonus when a ball enters one of
 * those holes, and shows the callouts for bonus streaks and perfect games. It runs as a cycle: a
 * placement sets the hole indices, BonusEarned pays and clears them, and the end message of the
 * launch animation starts the next placement. Between a win and that placement no bonus can be
 * earned. The fire callouts fade through shared target colours: other methods set the targets, and
 * Update moves the sprites towards them.
 */
#include "play/BonusManager.h"

#include "app/GameFlow.h"
#include "app/ScoreManager.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Tween.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/resources/Resources.h"
#include "play/BonusHud.h"
#include "play/BonusIcon.h"
#include "play/Table.h"

namespace pellark {

using engine::Color;
using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vec3;

namespace {
GameObject* Child(const engine::Transform& root, const char* path) {
    engine::Transform* t = root.Find(path);
    return t ? &t->gameObject() : nullptr;
}
SpriteRenderer* SpriteOf(GameObject* o) { return o ? o->GetComponent<SpriteRenderer>() : nullptr; }
engine::AnimationState* StateOf(GameObject* o, const char* clip) {
    auto* anim = o ? o->GetComponent<engine::Animation>() : nullptr;
    return anim ? anim->GetState(clip) : nullptr;
}
void Show(SpriteRenderer* s, bool show) {
    if (s) s->Show(show);
}
void Play(engine::AnimationState* state) {
    if (state) state->Play();
}
// The sprite's own colour made opaque becomes both its colour and its fade target.
void MakeOpaque(SpriteRenderer* s, Color& target) {
    if (!s) return;
    s->color.a = 1;
    target = s->color;
}
// Covers a share of the remaining gap each frame, so a fade starts fast and slows down. At 60
// frames a second t is about 0.067, and alpha goes 1, 0.933, 0.871 and so on. It would only creep
// towards 0, so below 0.01 the sprite is hidden, which also ends its updates.
void FadeStep(SpriteRenderer* s, Color target, float t) {
    if (!s || !s->visible) return;
    s->color = Color::Lerp(s->color, target, t);
    if (s->color.a < 0.01f) s->Show(false);
}
}  // namespace

void BonusManager::Read(const engine::Json& j, engine::LoadContext&) {
    engine::ReadField(j, "pos", pos);
    engine::ReadField(j, "numBonusTickets", numBonusTickets);
    engine::ReadField(j, "perfectCalloutMoveByYPos", perfectCalloutMoveByYPos);
    engine::ReadField(j, "bonusHudTemplate", bonusHudTemplate);
    // These four colours last only until their callout first plays, when MakeOpaque replaces them
    // with the sprite's own colour.
    engine::ReadField(j, "onFireTargetColor", onFireTargetColor);
    engine::ReadField(j, "onFireLogoTargetColor", onFireLogoTargetColor);
    engine::ReadField(j, "blueFireTargetColor", blueFireTargetColor);
    engine::ReadField(j, "blueFireLogoTargetColor", blueFireLogoTargetColor);
}

void BonusManager::Awake() {
    RegisterMessage("LaunchComplete", [this](const std::string&) { LaunchComplete(); });
    RegisterMessage("EndOnFire", [this](const std::string&) { EndOnFire(); });
    RegisterMessage("EndBlueFire", [this](const std::string&) { EndBlueFire(); });

    // The tallest phones show the blue-fire callout a little further away so it fits across.
    float r = GameFlow::ScreenWidthOverHeight();
    // A ratio of 0.5625 moves the callout by 0.2; 0.75 and 0.45 both leave it where the scene put
    // it.
    float blueFireShift = (r >= 0.46f && r < 0.6f) ? 0.2f : 0.0f;

    auto icon = [this](const char* name) {
        GameObject* o = Child(transform(), name);
        return o ? o->GetComponent<BonusIcon>() : nullptr;
    };
    multiplierIcon = icon("MultiplierBonusIcon");
    ballsIcon = icon("BallsBonusIcon");
    ticketsIcon = icon("TicketsBonusIcon");
    if (GameObject* t = GameObject::Find("Table")) table = t->GetComponent<Table>();
    bonusHuds.Reset(Child(transform(), "BonusHuds"));

    if (GameObject* huds = bonusHuds.get()) {
        onFire = Child(huds->transform(), "OnFire");
        if (onFire) {
            onFireText = SpriteOf(Child(onFire->transform(), "OnFireText"));
            onFireLogo = SpriteOf(Child(onFire->transform(), "OnFireLogo"));
            onFireScaleUp = StateOf(onFire, "ScaleUp");
        }
        Show(onFireText, false);
        Show(onFireLogo, false);
        blueFire = Child(huds->transform(), "BlueFire");
        if (blueFire) {
            blueFireText = SpriteOf(Child(blueFire->transform(), "BlueFireText"));
            blueFireLogo = SpriteOf(Child(blueFire->transform(), "BlueFireLogo"));
            Vec3 p = blueFire->transform().localPosition();
            blueFire->transform().SetLocalPosition({p.x, p.y, p.z + blueFireShift});
            blueFireScaleUp = StateOf(blueFire, "ScaleUp");
            blueFireRotate = StateOf(blueFire, "Rotate");
        }
        Show(blueFireText, false);
        Show(blueFireLogo, false);

        perfectBonus = Child(huds->transform(), "PerfectBonus");
        perfect100 = Child(huds->transform(), "Perfect100");
        perfect50 = Child(huds->transform(), "Perfect50");
        // The resting places are relative to the container, so they stay valid when it moves under
        // the camera below.
        if (perfectBonus) originalPerfectBonusPosition = perfectBonus->transform().localPosition();
        if (perfect100) originalPerfect100Position = perfect100->transform().localPosition();
        if (perfect50) originalPerfect50Position = perfect50->transform().localPosition();

        cameraTransform = GameObject::Find("Main Camera");
        auto hudPrefab = engine::Resources::Load<engine::Prefab>(bonusHudTemplate);
        for (auto& copy : bonusHud) {
            GameObject* o = hudPrefab ? GameObject::Instantiate(*hudPrefab, &huds->transform()) : nullptr;
            copy.Reset(o ? o->GetComponent<BonusHud>() : nullptr);
        }
        // From here the callouts travel with the camera. The container is no longer a child of
        // this object, so ExitBackend has to destroy it explicitly.
        if (cameraTransform) {
            huds->transform().SetParent(&cameraTransform->transform(), false);
            huds->transform().SetLocalPosition({});
            huds->transform().SetLocalRotation({});
        }
    }

    showedOnFire = showedBlueFire = false;
    count = perfect50Count = perfect100Count = 0;
    // No bonus can be won before the first placement. BonusEarned compares these indices directly,
    // so kNoHole must be a value that no hole passes in.
    posMultiplierIndex = posBallsIndex = posTicketsIndex = kNoHole;
}

// SetType needs the visuals that each icon looks up in its own Awake, so it waits until Start.
void BonusManager::Start() {
    if (multiplierIcon) multiplierIcon->SetType(ICON_TYPE::MULTIPLIER);
    if (ballsIcon) ballsIcon->SetType(ICON_TYPE::BALLS);
    if (ticketsIcon) ticketsIcon->SetType(ICON_TYPE::TICKETS);
    repositioning_ = StartRoutine(RepositionIcons());
    bonusHudIndex = 0;
}

engine::Routine BonusManager::RepositionIcons() {
    co_await engine::WaitForSeconds(wait1s);
    int n = static_cast<int>(pos.size());
    if (n == 0) co_return;
    auto place = [this, n](BonusIcon* icon, int& index) {
        // The three draws are independent and may fall on the same hole; the checks below sort
        // that out. The index goes straight into pos, so the draw has to stay within 0 to n - 1.
        index = engine::Random::Range(0, n);
        if (!icon) return;
        icon->Show();
        icon->SetPosition(pos[static_cast<size_t>(index)]);
    };
    place(multiplierIcon, posMultiplierIndex);
    place(ticketsIcon, posTicketsIndex);
    place(ballsIcon, posBallsIndex);
    // One bonus per hole: the extra ball always gives way, multiplier and tickets draw for it.
    if (posBallsIndex == posMultiplierIndex || posBallsIndex == posTicketsIndex) {
        if (ballsIcon) ballsIcon->Hide();
        posBallsIndex = kNoHole;
    }
    // If all three drew hole 2, the extra ball has already gone and this draw leaves a single
    // icon: 50 to 99 keeps the multiplier, 0 to 49 keeps the tickets. With only one position in
    // the data this happens each time.
    if (posMultiplierIndex == posTicketsIndex) {
        if (engine::Random::Range(0, 100) >= 50) {
            if (ticketsIcon) ticketsIcon->Hide();
            posTicketsIndex = kNoHole;
        } else {
            if (multiplierIcon) multiplierIcon->Hide();
            posMultiplierIndex = kNoHole;
        }
    }
}

// Takes the copies in turn, so a new text does not cut off the one still rising until the ring
// comes round again. The turn advances even when a copy is missing.
void BonusManager::Announce(void (BonusHud::*show)()) {
    if (BonusHud* hud = bonusHud[static_cast<size_t>(bonusHudIndex)].get()) (hud->*show)();
    bonusHudIndex = (bonusHudIndex + 1) % kHudCopies;
}

// `index` is the hole's place in pos. Returns true if that hole held a bonus. The placement leaves
// at most one bonus on a hole, so the order of the branches does not decide between them.
bool BonusManager::BonusEarned(int index) {
    auto launch = [](BonusIcon* icon) {
        if (icon) icon->Launch();
    };
    auto hide = [](BonusIcon* icon) {
        if (icon) icon->Hide();
    };
    bool awarded = true;
    if (index == posMultiplierIndex) {
        ScoreManager::AddMultiplier();
        Announce(&BonusHud::ShowScoreBonus);
        launch(multiplierIcon);
        hide(ticketsIcon);
        hide(ballsIcon);
        if (table) table->PlayBonusMultiplierSfx();
    } else if (index == posTicketsIndex) {
        ScoreManager::AddCurrentGameTickets(numBonusTickets);
        Announce(&BonusHud::ShowExtraTicketBonus);
        launch(ticketsIcon);
        hide(ballsIcon);
        hide(multiplierIcon);
        if (table) table->PlayBonusTicketSfx();
    } else if (index == posBallsIndex) {
        // Unlike the other two branches, this one stores no gain in ScoreManager; it only
        // launches, announces and plays the sound.
        launch(ballsIcon);
        hide(ticketsIcon);
        hide(multiplierIcon);
        Announce(&BonusHud::ShowExtraBallBonus);
        if (table) table->PlayBonusBallSfx();
    } else {
        awarded = false;
    }
    if (awarded) {
        // Clears all three, not just the one won, so a second ball into any of these holes before
        // the next placement earns nothing.
        posMultiplierIndex = posBallsIndex = posTicketsIndex = kNoHole;
        ++count;
    }
    // The count stays at 3 through throws that win nothing, and this runs for those too, so the
    // flag is what keeps the callout to one showing.
    if (count == 3 && !showedOnFire) PlayOnFire();
    if (count == 6 && !showedBlueFire) PlayBlueFire();
    return awarded;
}

void BonusManager::LaunchComplete() {
    if (multiplierIcon) multiplierIcon->Hide();
    if (ballsIcon) ballsIcon->Hide();
    if (ticketsIcon) ticketsIcon->Hide();
    // A second end message before the wait is over must not place the icons twice.
    StopRoutine(repositioning_);
    // The handle is kept so that the next call can stop this run while it is still waiting.
    repositioning_ = StartRoutine(RepositionIcons());
}

void BonusManager::PlayOnFire() {
    // Set before the null check, so a scene without the callout is not tried again on each later
    // throw.
    showedOnFire = true;
    if (!onFire) return;
    // Starts small, for the ScaleUp animation to take over from here.
    onFire->transform().SetLocalScale({0.1f, 0.1f, 1});
    Show(onFireText, true);
    Play(onFireScaleUp);
    // Makes the colour and its target equal, so Update leaves the text steady until FadeOut lowers
    // the target's alpha.
    MakeOpaque(onFireText, onFireTargetColor);
    Show(onFireLogo, true);
    MakeOpaque(onFireLogo, onFireLogoTargetColor);
}

void BonusManager::PlayBlueFire() {
    showedBlueFire = true;
    if (!blueFire) return;
    // Clears any turn left on the callout before Rotate starts.
    blueFire->transform().SetLocalRotation({});
    blueFire->transform().SetLocalScale({0.1f, 0.1f, 1});
    Show(blueFireText, true);
    Show(blueFireLogo, true);
    Play(blueFireScaleUp);
    Play(blueFireRotate);
    MakeOpaque(blueFireText, blueFireTargetColor);
    MakeOpaque(blueFireLogo, blueFireLogoTargetColor);
}

void BonusManager::EndOnFire() {
    StartRoutine(FadeOut(onFireText, &onFireTargetColor, onFireLogo, &onFireLogoTargetColor));
}

void BonusManager::EndBlueFire() {
    StartRoutine(FadeOut(blueFireText, &blueFireTargetColor, blueFireLogo, &blueFireLogoTargetColor));
}

// Only changes the targets; the fading itself happens in Update. The colours are read after the
// wait and keep their red, green and blue, so just the alpha falls. The targets come as pointers
// because they are written after the pause, when the caller has long returned.
engine::Routine BonusManager::FadeOut(SpriteRenderer* text, Color* textTarget, SpriteRenderer* logo,
                                      Color* logoTarget) {
    co_await engine::WaitForSeconds(wait1s);
    if (text) *textTarget = Color{text->color.r, text->color.g, text->color.b, 0};
    if (logo) *logoTarget = Color{logo->color.r, logo->color.g, logo->color.b, 0};
}

void BonusManager::Update() {
    float t = 4 * engine::Time::deltaTime();
    FadeStep(onFireText, onFireTargetColor, t);
    FadeStep(onFireLogo, onFireLogoTargetColor, t);
    FadeStep(blueFireText, blueFireTargetColor, t);
    FadeStep(blueFireLogo, blueFireLogoTargetColor, t);
}

void BonusManager::PlayPerfect(GameObject* callout, Vec3 original) {
    if (!callout) return;
    // The old slide has to stop before the reset, or it would go on moving the callout. The new
    // one is relative, so without the reset repeated calls would push the callout further each
    // time.
    engine::Tween::Cancel(callout->transform());
    callout->transform().SetLocalPosition(original);
    engine::Tween::MoveBy(callout->transform(), {0, perfectCalloutMoveByYPos, 0});
}

void BonusManager::PlayPerfectBonus() { PlayPerfect(perfectBonus, originalPerfectBonusPosition); }
void BonusManager::PlayPerfect50() { PlayPerfect(perfect50, originalPerfect50Position); }
void BonusManager::PlayPerfect100() { PlayPerfect(perfect100, originalPerfect100Position); }

void BonusManager::ExitBackend() {
    GameObject* huds = bonusHuds.get();
    // The handle is cleared at the end, so a second call stops here.
    if (!huds) return;
    // Emptying the ring makes a later Announce skip the text and only advance its turn.
    for (auto& copy : bonusHud) {
        if (BonusHud* hud = copy.get()) GameObject::Destroy(&hud->gameObject());
        copy.Reset();
    }
    GameObject::Destroy(huds);
    bonusHuds.Reset();
    // The callouts go with the container; nothing may fade or slide them afterwards.
    onFire = blueFire = perfectBonus = perfect100 = perfect50 = nullptr;
    onFireText = onFireLogo = blueFireText = blueFireLogo = nullptr;
    onFireScaleUp = blueFireScaleUp = blueFireRotate = nullptr;
}

}  // namespace pellark
