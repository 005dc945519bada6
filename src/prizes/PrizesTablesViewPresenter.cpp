/*
 * Registers the tables panel type; its behaviour is all inherited.
 */
#include "prizes/PrizesTablesViewPresenter.h"

#include "engine/core/ComponentRegistry.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(PrizesTablesViewPresenter);

}  // namespace pellark
