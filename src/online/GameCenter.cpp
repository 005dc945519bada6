#include "online/GameCenter.h"

namespace pellark {

// Game Center exists only in iOS builds; this build has no local player to authenticate, also on a
// simulated iOS platform.
void GameCenter::Init() {}

}  // namespace pellark
