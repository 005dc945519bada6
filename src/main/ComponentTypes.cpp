/*
 * Calls the registration function of each layer in one fixed order, engine first and UI last.
 */
#include "main/ComponentTypes.h"

#include <mutex>

#include "app/AppComponents.h"
#include "engine/core/EngineComponents.h"
#include "online/OnlineComponents.h"
#include "play/PlayComponents.h"
#include "prizes/PrizesComponents.h"
#include "ui/UiComponents.h"
#include "view/ViewComponents.h"

namespace pellark {

void RegisterComponentTypes() {
    static std::once_flag once;
    // A second thread arriving meanwhile waits here until the list is done, so no caller returns
    // with only some layers registered.
    std::call_once(once, [] {
        engine::RegisterEngineComponents();
        RegisterOnlineComponents();
        RegisterViewComponents();
        RegisterAppComponents();
        RegisterPrizesComponents();
        RegisterPlayComponents();
        RegisterUiComponents();
    });
}

}  // namespace pellark
