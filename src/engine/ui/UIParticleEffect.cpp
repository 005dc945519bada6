/*
 * Simulates a small set of particles in the effect's own units and draws each as one coloured or
 * textured rectangle. Update restarts the effect after a gap in frames, ages and moves the
 * particles, drops the expired ones and then emits new ones at the steady rate. Draw only reads
 * that state, converting it to canvas units and then to pixels.
 */
#include "engine/ui/UIParticleEffect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/render/DrawList2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIFrame.h"

namespace engine {

void UIParticleEffect::Play() {
    playing_ = true;
    Emit(burst);
}

void UIParticleEffect::Restart() {
    particles_.clear();
    // Drops the leftover fraction too, so a new run doesn't inherit part of a particle from the
    // last.
    emitDebt_ = 0;
    playing_ = false;
    if (playOnAwake) Play();
}

void UIParticleEffect::Emit(int count) {
    Rect area{0, 0, 0, 0};
    if (auto* rt = GetComponent<RectTransform>()) area = rt->rect();
    // At the cap the rest of the request is dropped, not saved for later.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        Particle p;
        p.position = {area.x + Random::Effects().value() * area.width, area.y + Random::Effects().value() * area.height};
        // The spread is centred on the angle: angle 90 with spread 60 gives directions from 60 to
        // 120 degrees.
        float a = (angle + Random::Effects().Range(-0.5f, 0.5f) * spread) * kDeg2Rad;
        // A variance larger than the speed could turn it negative and send the particle backwards,
        // so it stops at 0.
        float v = std::max(0.0f, speed + Random::Effects().Range(-1.0f, 1.0f) * speedVariance);
        p.velocity = {std::cos(a) * v, std::sin(a) * v};
        // Draw divides by the life, so it must stay above zero.
        p.life = std::max(1e-3f, lifetime);
        particles_.push_back(p);
    }
}

void UIParticleEffect::Update() {
    // The initial lastFrame_ of -10 makes the first update count as a gap as well.
    long frame = Time::frameCount();
    // Not updated last frame: the effect was off (or has just come), so it starts over.
    if (frame != lastFrame_ + 1) Restart();
    lastFrame_ = frame;
    float dt = Time::unscaledDeltaTime();
    for (auto& p : particles_) {
        p.velocity = p.velocity + gravity * dt;
        p.position = p.position + p.velocity * dt;
        p.age += dt;
    }
    // Expired particles go before emission, so their places under the cap are free for new ones
    // this frame.
    particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](const Particle& p) { return p.age >= p.life; }),
                     particles_.end());
    if (playing_ && rate > 0) {
        // Carries fractions of a particle between frames: at rate 5 and 0.1 s per frame, the debt
        // reaches 0.5, then 1, so one particle comes every second frame.
        emitDebt_ += rate * dt;
        int n = static_cast<int>(emitDebt_);
        emitDebt_ -= static_cast<float>(n);
        Emit(n);
    }
}

void UIParticleEffect::Draw(const UIFrame& frame, const UIDrawState& state, DrawList2D& out) {
    Rect clip = state.PixelClip();
    for (const auto& p : particles_) {
        float t = p.age / p.life;
        Color c = Color::Lerp(startColor, endColor, t) * color * tint;
        c.a *= state.alpha;
        if (c.a <= 0) continue;
        float size = Lerp(startSize, endSize, t);
        Vec2 centre = frame.ToWorld(p.position);
        // Absolute scales keep the width and height positive when the frame is mirrored; the
        // position still follows the mirroring.
        Rect world{centre.x - size * 0.5f * std::abs(frame.scale.x), centre.y - size * 0.5f * std::abs(frame.scale.y),
                   size * std::abs(frame.scale.x), size * std::abs(frame.scale.y)};
        DrawCommand2D cmd;
        cmd.rect = CanvasToPixels(world, state.scaleFactor);
        cmd.color = c;
        // Without a loaded texture the command names none and keeps just its colour.
        if (sprite.texture) cmd.texture = sprite.path;
        cmd.clip = clip;
        out.Add(std::move(cmd));
    }
}

void UIParticleEffect::Read(const Json& j, LoadContext&) {
    ReadGraphic(j);
    std::string path;
    if (ReadField(j, "sprite", path)) sprite = Sprite::Load(path);
    ReadField(j, "burst", burst);
    ReadField(j, "rate", rate);
    ReadField(j, "lifetime", lifetime);
    ReadField(j, "speed", speed);
    ReadField(j, "speedVariance", speedVariance);
    ReadField(j, "angle", angle);
    ReadField(j, "spread", spread);
    ReadField(j, "gravity", gravity);
    ReadField(j, "startSize", startSize);
    ReadField(j, "endSize", endSize);
    ReadField(j, "startColor", startColor);
    ReadField(j, "endColor", endColor);
    ReadField(j, "maxParticles", maxParticles);
    ReadField(j, "playOnAwake", playOnAwake);
}

}  // namespace engine
