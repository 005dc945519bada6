#pragma once
#include <array>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AnimationState;
class SpriteRenderer;
}  // namespace engine

namespace pellark {

class BonusHud;
class BonusIcon;
class Table;

// The bonus system of the game scene on "BonusManager": which holes carry a bonus, what a ball earns
// there, and the per-game counters behind the fire states and the perfect-game callouts.
//
// Scene data: {"type": "BonusManager", "pos": [[x, y, z], ...], "numBonusTickets": 10,
//              "perfectCalloutMoveByYPos": -1.25, "bonusHudTemplate": "Bonus/BonusHud",
//              "onFireTargetColor": [1, 1, 1, 1], "onFireLogoTargetColor": [1, 1, 1, 1],
//              "blueFireTargetColor": [1, 1, 1, 1], "blueFireLogoTargetColor": [1, 1, 1, 1]}
// Children: "MultiplierBonusIcon", "BallsBonusIcon", "TicketsBonusIcon" and "BonusHuds" with the
// callouts "OnFire" ("OnFireText", "OnFireLogo"), "BlueFire" ("BlueFireText", "BlueFireLogo"),
// "PerfectBonus", "Perfect100" and "Perfect50". The icons' "Launch" ends with LaunchComplete, and the
// fire callouts' "ScaleUp" with EndOnFire / EndBlueFire.
class BonusManager : public engine::Component {
public:
    // A bonus position that no hole has.
    static constexpr int kNoHole = -999;
    static constexpr int kHudCopies = 5;

    std::vector<engine::Vec3> pos;
    int numBonusTickets = 10;
    float perfectCalloutMoveByYPos = -1.25f;
    std::string bonusHudTemplate = "Bonus/BonusHud";

    BonusIcon* multiplierIcon = nullptr;
    BonusIcon* ballsIcon = nullptr;
    BonusIcon* ticketsIcon = nullptr;
    int posMultiplierIndex = kNoHole;
    int posBallsIndex = kNoHole;
    int posTicketsIndex = kNoHole;
    Table* table = nullptr;
    // Copies and container may already be gone with the scene when the game is left.
    std::array<engine::Ref<BonusHud>, kHudCopies> bonusHud{};
    int bonusHudIndex = 0;
    engine::GameObject* cameraTransform = nullptr;
    engine::Ref<engine::GameObject> bonusHuds;

    engine::GameObject* onFire = nullptr;
    engine::SpriteRenderer* onFireText = nullptr;
    engine::SpriteRenderer* onFireLogo = nullptr;
    engine::AnimationState* onFireScaleUp = nullptr;
    engine::Color onFireTargetColor, onFireLogoTargetColor;
    bool showedOnFire = false;

    engine::GameObject* blueFire = nullptr;
    engine::SpriteRenderer* blueFireText = nullptr;
    engine::SpriteRenderer* blueFireLogo = nullptr;
    engine::AnimationState* blueFireScaleUp = nullptr;
    engine::AnimationState* blueFireRotate = nullptr;
    engine::Color blueFireTargetColor, blueFireLogoTargetColor;
    bool showedBlueFire = false;

    engine::GameObject* perfectBonus = nullptr;
    engine::GameObject* perfect100 = nullptr;
    engine::GameObject* perfect50 = nullptr;
    engine::Vec3 originalPerfectBonusPosition, originalPerfect100Position, originalPerfect50Position;

    int count = 0;
    int perfect50Count = 0;
    int perfect100Count = 0;
    float wait1s = 1.0f;

    bool IsBallBonus(int index) const { return index == posBallsIndex; }
    bool IsMultiplierBonus(int index) const { return index == posMultiplierIndex; }
    bool IsTicketBonus(int index) const { return index == posTicketsIndex; }
    // Awards the bonus carried by the hole `index`; true if there was one.
    bool BonusEarned(int index);
    void Register50() { ++perfect50Count; }
    void Register100() { ++perfect100Count; }
    bool IsOnFire() const { return count >= 3 && count <= 5; }
    bool IsBurningUp() const { return count > 5; }
    int GetBonusCount() const { return count; }
    int GetPerfect50Count() const { return perfect50Count; }
    int GetPerfect100Count() const { return perfect100Count; }

    void PlayPerfectBonus();
    void PlayPerfect50();
    void PlayPerfect100();
    void LaunchComplete();
    void EndOnFire();
    void EndBlueFire();
    void ExitBackend();

    void Awake() override;
    void Start() override;
    void Update() override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

private:
    engine::Routine RepositionIcons();
    engine::Routine FadeOut(engine::SpriteRenderer* text, engine::Color* textTarget, engine::SpriteRenderer* logo,
                            engine::Color* logoTarget);
    void Announce(void (BonusHud::*show)());
    void PlayOnFire();
    void PlayBlueFire();
    void PlayPerfect(engine::GameObject* callout, engine::Vec3 original);

    engine::RoutineId repositioning_ = 0;
};

}  // namespace pellark
