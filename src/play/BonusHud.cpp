/*
 * Shows one animated bonus text beside the score. Awake chooses the resting place from the
 * screen's shape and remembers it; each kind of bonus then supplies its own size, offset and
 * sprite frame and starts the rise. The end message of that animation hides the text and returns
 * it to its resting place, ready for the next bonus.
 */
#include "play/BonusHud.h"

#include "app/GameFlow.h"
#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace pellark {

void BonusHud::Read(const engine::Json& j, engine::LoadContext&) {
    engine::ReadField(j, "iPadPosX", iPadPosX);
    engine::ReadField(j, "iPhonePosX", iPhonePosX);
    engine::ReadField(j, "posX800x1280", posX800x1280);
    engine::ReadField(j, "posX480x800", posX480x800);
    engine::ReadField(j, "posX600x1024", posX600x1024);
    engine::ReadField(j, "iPhone5PosX", iPhone5PosX);
    engine::ReadField(j, "iPhoneXPosX", iPhoneXPosX);
    engine::ReadField(j, "iPhoneXPosZ", iPhoneXPosZ);
}

void BonusHud::Awake() {
    myPackedSprite = gameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
    if (myPackedSprite) myPackedSprite->Show(false);
    if (auto* anim = GetComponent<engine::Animation>()) moveUp = anim->GetState("MoveUp");
    RegisterMessage("MoveUpEnd", [this](const std::string&) { MoveUpEnd(); });

    // The copy sits beside the score on every screen shape; the tallest phones also bring it nearer.
    float r = GameFlow::ScreenWidthOverHeight();
    // The limits run from the widest screen down and the first match wins, so their order matters.
    // A 1080x1920 screen gives 0.5625 and takes iPhone5PosX; 600x1024 gives 0.58594, just over its
    // limit of 0.5859.
    engine::Vec3 p = transform().localPosition();
    if (r >= 0.75f) p.x = iPadPosX;
    else if (r >= 0.65f) p.x = iPhonePosX;
    else if (r >= 0.625f) p.x = posX800x1280;
    else if (r >= 0.6f) p.x = posX480x800;
    else if (r >= 0.5859f) p.x = posX600x1024;
    else if (r >= 0.56f) p.x = iPhone5PosX;
    else {
        p.x = iPhoneXPosX;
        p.z = iPhoneXPosZ;
    }
    transform().SetLocalPosition(p);
    // Kept because the rise moves the object away from here.
    myOriginalPosition = p;
}

// The size and offset go together: a wider text needs a larger x offset.
void BonusHud::Announce(engine::Vec3 scale, engine::Vec2 offset, BONUS_ANIM anim) {
    transform().SetLocalScale(scale);
    if (myPackedSprite) {
        myPackedSprite->offset = offset;
        myPackedSprite->Show(true);
        myPackedSprite->Play(static_cast<int>(anim));
    }
    if (moveUp) moveUp->Play();
}

void BonusHud::ShowExtraBallBonus() { Announce({0.169f, 0.13f, 1}, {0.088f, 0}, BONUS_ANIM::EXTRA_BALL); }

void BonusHud::ShowExtraTicketBonus() { Announce({0.182f, 0.13f, 1}, {0.0945f, 0}, BONUS_ANIM::EXTRA_TICKETS); }

void BonusHud::ShowScoreBonus() { Announce({0.224f, 0.13f, 1}, {0.1155f, 0}, BONUS_ANIM::SCORE_BONUS); }

// Hides the text before moving it back, so it is not seen at the resting place.
void BonusHud::MoveUpEnd() {
    if (myPackedSprite) myPackedSprite->Show(false);
    transform().SetLocalPosition(myOriginalPosition);
}

}  // namespace pellark
