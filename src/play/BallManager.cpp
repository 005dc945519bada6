#include "play/BallManager.h"

#include "engine/core/ComponentRegistry.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(BallManager);

int BallManager::GetNumBallsLeft() const { return 0; }

}  // namespace pellark
