/*
 * Keeps a queue of timed world positions, oldest at the front. LateUpdate expires and appends
 * points, and CollectTrail turns them into widths and colours by age at the moment of drawing, so
 * a point fades without being rewritten.
 */
#include "engine/effects/TrailRenderer.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/effects/AdditiveMaterial.h"

namespace engine {

void TrailRenderer::LateUpdate() {
    float now = Time::time();
    while (!points_.empty() && now - points_.front().time > time) points_.pop_front();
    Vec3 here = transform().position();
    // The empty check comes first because back() needs a point. An object at rest thus gets a
    // fresh point once its last one expires.
    if (points_.empty() || Vec3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

float TrailRenderer::AgeFraction(const Point& p) const {
    // Avoids dividing by zero; every point then takes the end values.
    if (time <= 0) return 1.0f;
    // With a time of 0.4, a point 0.1 s old gives 0.25.
    return std::clamp((Time::time() - p.time) / time, 0.0f, 1.0f);
}

float TrailRenderer::WidthAt(const Point& p) const { return Lerp(startWidth, endWidth, AgeFraction(p)); }

Color TrailRenderer::ColorAt(const Point& p) const { return Color::Lerp(startColor, endColor, AgeFraction(p)); }

void TrailRenderer::CollectTrail(std::vector<EffectRenderer::TrailPoint>& out) const {
    for (const Point& p : points_) {
        EffectRenderer::TrailPoint d;
        d.position = p.position;
        d.width = WidthAt(p);
        d.color = ColorAt(p);
        out.push_back(d);
    }
}

void TrailRenderer::Read(const Json& j, LoadContext& ctx) {
    EffectRenderer::Read(j, ctx);
    bool on = enabled();
    if (ReadField(j, "enabled", on)) SetEnabled(on);
    ReadField(j, "time", time);
    ReadField(j, "startWidth", startWidth);
    ReadField(j, "endWidth", endWidth);
    ReadField(j, "startColor", startColor);
    ReadField(j, "endColor", endColor);
    ReadField(j, "minVertexDistance", minVertexDistance);
    // Runs after the base class's Read, so a material already set is kept.
    if (ReadField(j, "texture", texturePath) && !material) {
        material = AdditiveMaterial(texturePath);
    }
}

}  // namespace engine
