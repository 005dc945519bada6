#include "online/GameCenter.h"

#include "engine/core/Application.h"

namespace pellark {

// Game Center exists only in iOS builds; a simulated iOS platform has no local player to authenticate.
void GameCenter::Init() {
    if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer) return;
}

}  // namespace pellark
