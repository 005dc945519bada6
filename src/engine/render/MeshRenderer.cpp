/*
 * Fills a mesh renderer from scene data, falling back to a new default material so that `material`
 * is set after Read.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/resources/Resources.h"

namespace engine {

void MeshRenderer::Read(const Json& j, LoadContext&) {
    std::string path;
    if (ReadField(j, "material", path)) material = Resources::Load<Material>(path);
    if (!material) material = std::make_shared<Material>();
    ReadField(j, "visible", visible);
    ReadField(j, "castShadows", castShadows);
}

}  // namespace engine
