#include "engine/render/DrawList2D.h"

namespace engine {

DrawList2D& DrawList2D::Current() {
    static DrawList2D list;
    return list;
}

}  // namespace engine
