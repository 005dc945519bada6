#pragma once
// A ribbon behind a moving object. It records the object's world position after every frame's updates
// (a new point once the object has moved minVertexDistance) and forgets points older than `time`
// seconds of game time; the renderer draws points() from oldest to newest, with the width and colour
// running from the start values at the newest point to the end values at the oldest. A disabled trail
// records nothing and is not drawn.
//
// Scene data: {"type": "TrailRenderer", "enabled": false, "time": 0.4, "startWidth": 0.2, "endWidth": 0,
//              "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0], "minVertexDistance": 0.05,
//              "texture": "Sprites/Particles/spark"}   ("texture" draws additively unless a "material" is named)
#include <deque>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/EffectRenderer.h"

namespace engine {

class TrailRenderer : public EffectRenderer {
public:
    struct Point {
        Vec3 position;
        float time;  // game time when recorded
    };

    float time = 0.5f;
    float startWidth = 0.1f;
    float endWidth = 0;
    Color startColor = Color::White();
    Color endColor{1, 1, 1, 0};
    float minVertexDistance = 0.05f;
    std::string texturePath;

    const std::deque<Point>& points() const { return points_; }
    int positionCount() const { return static_cast<int>(points_.size()); }
    // Forgets every point, so a ball put somewhere else draws no streak across the table.
    void Clear() { points_.clear(); }

    // Width and colour at a point: 0 = just recorded, 1 = about to be forgotten.
    float WidthAt(const Point& p) const;
    Color ColorAt(const Point& p) const;

    void CollectTrail(std::vector<EffectRenderer::TrailPoint>& out) const override;

    void LateUpdate() override;
    void Read(const Json& j, LoadContext& ctx) override;

private:
    float AgeFraction(const Point& p) const;

    std::deque<Point> points_;
};

}  // namespace engine
