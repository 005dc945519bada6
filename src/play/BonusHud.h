#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {
class AnimationState;
class SpriteRenderer;
}  // namespace engine

namespace pellark {

// Frame of the announcement sprite for each kind of bonus.
enum class BONUS_ANIM { EXTRA_BALL = 0, EXTRA_TICKETS = 1, SCORE_BONUS = 2 };

// The animated text that announces an earned bonus. The bonus manager keeps a ring of copies; each
// copy rises with its "MoveUp" animation, which ends with MoveUpEnd.
//
// Scene data: {"type": "BonusHud", "iPadPosX": 0, "iPhonePosX": 0, "posX800x1280": 0, "posX480x800": 0,
//              "posX600x1024": 0, "iPhone5PosX": 0, "iPhoneXPosX": 0, "iPhoneXPosZ": 0}
class BonusHud : public engine::Component {
public:
    float iPadPosX = 0;
    float iPhonePosX = 0;
    float posX800x1280 = 0;
    float posX480x800 = 0;
    float posX600x1024 = 0;
    float iPhone5PosX = 0;
    float iPhoneXPosX = 0;
    float iPhoneXPosZ = 0;
    engine::SpriteRenderer* myPackedSprite = nullptr;
    engine::Vec3 myOriginalPosition;
    engine::AnimationState* moveUp = nullptr;

    void ShowExtraBallBonus();
    void ShowExtraTicketBonus();
    void ShowScoreBonus();
    void MoveUpEnd();

    void Awake() override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

private:
    void Announce(engine::Vec3 scale, engine::Vec2 offset, BONUS_ANIM anim);
};

}  // namespace pellark
