#include "ui/FacebookHandler.h"

#include "engine/core/Application.h"

namespace pellark {

// The SDK exists only on the phone builds; this build links none, so there is nothing to initialise.
void FacebookHandler::Init() {
    if (!engine::Application::IsMobile()) return;
}

}  // namespace pellark
