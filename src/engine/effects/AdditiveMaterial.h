#pragma once
#include <memory>
#include <string>

namespace engine {

class Material;

// The material an effect gets when its scene data names only a texture: that picture, drawn additively
// as sparks and flames are. A missing texture leaves the slot empty.
std::shared_ptr<Material> AdditiveMaterial(const std::string& texturePath);

}  // namespace engine
