/*
 * Fills a light from scene data, field by field, over the defaults set in its header.
 */
#include "engine/render/Light.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(Light);

void Light::Read(const Json& j, LoadContext&) {
    ReadField(j, "color", color);
    ReadField(j, "intensity", intensity);
    ReadField(j, "ambient", ambient);
}

}  // namespace engine
