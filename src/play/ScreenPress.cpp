#include "play/ScreenPress.h"

#include "engine/core/World.h"
#include "engine/ui/UISystem.h"

namespace pellark {

// The table's own texts are no raycast targets, so whatever the pointer hits belongs to a screen.
bool PressesTheScreens(engine::Vec2 point) {
    if (!engine::World::HasCurrent()) return false;
    return engine::World::Current().GetSystem<engine::UISystem>().Raycast(point) != nullptr;
}

}  // namespace pellark
