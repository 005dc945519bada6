#pragma once
// What the renderer needs from particle emitters and trails. An effect component derives from this and
// hands over, once per frame, either camera-facing particles or the points of a trail (oldest first);
// the renderer draws them with the effect's material ("additive" unless the material says otherwise),
// after the opaque scene and sorted by distance with the other see-through things.
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/render/Material.h"

namespace engine {

class EffectRenderer : public Component {
public:
    struct Particle {
        Vec3 position;     // world
        float size = 0.1f;  // world units, edge of the square
        float rotation = 0; // degrees about the view axis
        Color color = Color::White();
    };
    struct TrailPoint {
        Vec3 position;      // world
        float width = 0.05f;
        Color color = Color::White();
    };

    std::shared_ptr<Material> material;
    bool visible = true;

    virtual void CollectParticles(std::vector<Particle>&) const {}
    virtual void CollectTrail(std::vector<TrailPoint>&) const {}

    // Reads {"material": "Path/To/Material"} for the subclasses.
    void Read(const Json& j, LoadContext& ctx) override;
};

}  // namespace engine
