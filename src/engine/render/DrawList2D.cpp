#include "engine/render/DrawList2D.h"

#include "engine/core/World.h"
#include "engine/render/Renderer.h"

namespace engine {

DrawList2D& DrawList2D::Current() {
    static DrawList2D list;
    // Whoever fills the list can count on it being emptied at the end of the frame: the renderer does
    // that, with or without a GPU, so make sure the world has one. What an earlier world left is dropped.
    if (World::HasCurrent() && !World::Current().FindSystem<Renderer>()) {
        list.Clear();
        World::Current().GetSystem<Renderer>();
    }
    return list;
}

}  // namespace engine
