/*
 * Registers the component; the mask itself carries no data or behaviour.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(RectMask);

}  // namespace engine
