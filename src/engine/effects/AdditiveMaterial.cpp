/*
 * Each call builds a new material, so effects sharing a texture path can be changed apart; the
 * loaded picture becomes its main texture.
 */
#include "engine/effects/AdditiveMaterial.h"

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace engine {

std::shared_ptr<Material> AdditiveMaterial(const std::string& texturePath) {
    auto material = std::make_shared<Material>();
    material->shader = "additive";
    material->SetMainTexture(Resources::Load<Texture>(texturePath));
    return material;
}

}  // namespace engine
