#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// The mesh of an object, from scene data ({"type": "MeshFilter", "shape": "box", "size": [...]}, see
// Mesh::FromJson). Drawn by a MeshRenderer on the same object; MeshCollider takes its triangles.
class MeshFilter : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    void Read(const Json& j, LoadContext& ctx) override;
};

}  // namespace engine
