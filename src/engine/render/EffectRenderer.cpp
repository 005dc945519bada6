/*
 * Reads an effect's material, loaded by resource path, and its visibility from JSON.
 */
#include "engine/render/EffectRenderer.h"

#include "engine/resources/Resources.h"

namespace engine {

void EffectRenderer::Read(const Json& j, LoadContext&) {
    std::string path;
    if (ReadField(j, "material", path)) material = Resources::Load<Material>(path);
    ReadField(j, "visible", visible);
}

}  // namespace engine
