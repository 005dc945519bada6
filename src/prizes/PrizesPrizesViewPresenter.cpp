/*
 * Registers the prizes panel type; its behaviour is all inherited.
 */
#include "prizes/PrizesPrizesViewPresenter.h"

#include "engine/core/ComponentRegistry.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(PrizesPrizesViewPresenter);

}  // namespace pellark
