/*
 * Registers the balls list's panel type, which adds nothing to its base.
 */
#include "prizes/PrizesBallsViewPresenter.h"

#include "engine/core/ComponentRegistry.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(PrizesBallsViewPresenter);

}  // namespace pellark
