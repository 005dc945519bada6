/*
 * Registers the component classes of the table and the throw, one macro line for each class. A new
 * component that scene data should name needs both its include and its line here.
 */
#include "play/PlayComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "play/Ball.h"
#include "play/BallManager.h"
#include "play/BonusHud.h"
#include "play/BonusIcon.h"
#include "play/BonusManager.h"
#include "play/CameraLogic.h"
#include "play/GameAudioAssets.h"
#include "play/GamepadThrow.h"
#include "play/Hole.h"
#include "play/LaneHint.h"
#include "play/MainGame.h"
#include "play/Scoreboard.h"
#include "play/Shadow.h"
#include "play/Table.h"
#include "play/ThrowFeedback.h"
#include "play/WorldLabel.h"

namespace pellark {

void RegisterPlayComponents() {
    // The lines are in alphabetical order, like the includes above. The input sources, such as
    // MouseInput, are not listed because MainGame creates them itself and they are not components.
    ENGINE_COMPONENT_TYPE(Ball);
    ENGINE_COMPONENT_TYPE(BallManager);
    ENGINE_COMPONENT_TYPE(BonusHud);
    ENGINE_COMPONENT_TYPE(BonusIcon);
    ENGINE_COMPONENT_TYPE(BonusManager);
    ENGINE_COMPONENT_TYPE(CameraLogic);
    ENGINE_COMPONENT_TYPE(GameAudioAssets);
    ENGINE_COMPONENT_TYPE(GamepadThrow);
    ENGINE_COMPONENT_TYPE(Hole);
    ENGINE_COMPONENT_TYPE(LaneHint);
    ENGINE_COMPONENT_TYPE(MainGame);
    ENGINE_COMPONENT_TYPE(Scoreboard);
    ENGINE_COMPONENT_TYPE(Shadow);
    ENGINE_COMPONENT_TYPE(Table);
    ENGINE_COMPONENT_TYPE(ThrowFeedback);
    ENGINE_COMPONENT_TYPE(WorldLabel);
}

}  // namespace pellark
