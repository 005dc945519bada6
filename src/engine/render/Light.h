#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// The scene's directional light: it shines along its object's forward axis. The renderer lights every
// "lit" material with the first active one, plus the ambient colour; without one it uses a default
// light from above and in front of the table.
class Light : public Component {
public:
    Color color{1.0f, 0.97f, 0.9f, 1.0f};
    float intensity = 0.85f;
    Color ambient{0.42f, 0.42f, 0.48f, 1.0f};

    void Read(const Json& j, LoadContext& ctx) override;
};

}  // namespace engine
