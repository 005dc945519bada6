/*
 * Loads a light's colour, intensity and ambient colour from its JSON.
 */
#include "engine/render/Light.h"


namespace engine {

void Light::Read(const Json& j, LoadContext&) {
    ReadField(j, "color", color);
    ReadField(j, "intensity", intensity);
    ReadField(j, "ambient", ambient);
}

}  // namespace engine
