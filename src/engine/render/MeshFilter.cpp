#include "engine/render/MeshFilter.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(MeshFilter);

void MeshFilter::Read(const Json& j, LoadContext&) {
    if (auto m = Mesh::FromJson(j)) mesh = std::move(m);
}

}  // namespace engine
