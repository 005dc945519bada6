#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {

// Draws the object's MeshFilter with a shared material ({"type": "MeshRenderer", "material": "Materials/Lane"}).
// `material` is the shared asset: changing it changes every renderer that wears it.
class MeshRenderer : public Component {
public:
    std::shared_ptr<Material> material;
    bool visible = true;
    bool castShadows = true;
    void Read(const Json& j, LoadContext& ctx) override;
};

}  // namespace engine
