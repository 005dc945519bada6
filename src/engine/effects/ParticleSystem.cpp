/*
 * Simulates particles on the CPU in one flat list that new particles join through Spawn. Play and
 * EmitBurst pass a count to Emit, as Update does each frame while playing, and Emit enforces
 * maxParticles. Update first ages, moves and removes what is alive, then emits, so a new particle
 * is first drawn at age 0. CollectParticles converts the list to world space for the renderer.
 */
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/effects/AdditiveMaterial.h"
#include "engine/effects/RoundHalfToEven.h"

namespace engine {

void ParticleSystem::Awake() {
    if (playOnAwake) Play();
}

// Restarts the emission clock and drops any fractional particle left over, but keeps live
// particles, which therefore reduce the room for the burst.
void ParticleSystem::Play() {
    playing_ = true;
    playTime_ = 0;
    emitCarry_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Clear() { particles_.clear(); }

void ParticleSystem::Emit(int count) {
    // A negative count or a full system makes the loop bound zero or less, so nothing spawns.
    int room = std::max(maxParticles, 0) - particleCount();
    for (int i = 0, n = std::min(count, room); i < n; ++i) Spawn();
}

int ParticleSystem::EmitBurst(float factor) {
    // An emissionRate of 10 and a factor of 0.25 give 2.5, which rounds to 2.
    int count = RoundHalfToEven(static_cast<double>(emissionRate) * factor);
    if (count <= 0) return 0;
    Emit(count);
    return count;
}

void ParticleSystem::Spawn() {
    float cosMax = std::cos(std::clamp(spreadAngle, 0.0f, 180.0f) * kDeg2Rad);
    // Drawing the cosine uniformly, not the angle, spreads directions evenly over the cone instead
    // of crowding its axis. A spread of 0 gives straight ahead, 180 the whole sphere.
    float cosTheta = 1.0f - Random::Effects().value() * (1.0f - cosMax);
    float sinTheta = std::sqrt(std::max(0.0f, 1.0f - cosTheta * cosTheta));
    float phi = Random::Effects().value() * 2.0f * kPi;
    Vec3 dir{sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
    Vec3 offset;
    if (shapeRadius > 0) {
        Vec3 r{Random::Effects().Range(-1.0f, 1.0f), Random::Effects().Range(-1.0f, 1.0f), Random::Effects().Range(-1.0f, 1.0f)};
        // The cube root keeps particles from bunching at the centre: a draw of 0.125 lands at half
        // the radius.
        offset = r.Normalized() * (shapeRadius * std::cbrt(Random::Effects().value()));
    }
    float speed = startSpeed * (1.0f - std::clamp(speedVariation, 0.0f, 1.0f) * Random::Effects().value());

    LiveParticle p;
    p.size = startSize;
    p.color = startColor;
    if (worldSpace) {
        p.position = transform().TransformPoint(offset);
        // Only the rotation is applied, so the emitter's scale doesn't change particle speed.
        p.velocity = transform().rotation() * dir * speed;
    } else {
        p.position = offset;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::Update() {
    float dt = Time::deltaTime();
    if (dt > 0) {
        for (LiveParticle& p : particles_) {
            p.age += dt;
            p.velocity += gravity * dt;
            p.position += p.velocity * dt;
            // A lifetime of 0 would divide by zero; such particles are removed just below anyway.
            float t = lifetime > 0 ? p.age / lifetime : 1.0f;
            p.size = Lerp(startSize, endSize, t);
            p.color = Color::Lerp(startColor, endColor, t);
        }
        std::erase_if(particles_, [this](const LiveParticle& p) { return p.age >= lifetime; });
    }
    // Placed after the ageing, so particles finish their lives once emission has stopped.
    if (!playing_) return;
    playTime_ += dt;
    if (!looping && playTime_ >= duration) {
        playing_ = false;
        return;
    }
    // Carries fractions between frames: 10 per second at 0.016 s adds 0.16, so the seventh frame
    // emits one and keeps 0.12.
    emitCarry_ += std::max(emissionRate, 0.0f) * dt;
    int n = static_cast<int>(std::min(emitCarry_, static_cast<float>(maxParticles)));
    emitCarry_ -= static_cast<float>(n);
    Emit(n);
}

Vec3 ParticleSystem::WorldPosition(const LiveParticle& p) const {
    return worldSpace ? p.position : transform().TransformPoint(p.position);
}

void ParticleSystem::CollectParticles(std::vector<EffectRenderer::Particle>& out) const {
    for (const LiveParticle& p : particles_) {
        EffectRenderer::Particle d;
        d.position = WorldPosition(p);
        d.size = p.size;
        d.color = p.color;
        out.push_back(d);
    }
}

void ParticleSystem::Read(const Json& j, LoadContext& ctx) {
    EffectRenderer::Read(j, ctx);
    if (ReadField(j, "texture", texturePath) && !material) {
        material = AdditiveMaterial(texturePath);
    }
    ReadField(j, "emissionRate", emissionRate);
    ReadField(j, "burstCount", burstCount);
    ReadField(j, "duration", duration);
    ReadField(j, "looping", looping);
    ReadField(j, "playOnAwake", playOnAwake);
    ReadField(j, "lifetime", lifetime);
    ReadField(j, "startSpeed", startSpeed);
    ReadField(j, "speedVariation", speedVariation);
    ReadField(j, "spreadAngle", spreadAngle);
    ReadField(j, "shapeRadius", shapeRadius);
    ReadField(j, "startSize", startSize);
    // Must sit between the two reads, so that an absent endSize follows startSize.
    endSize = startSize;
    ReadField(j, "endSize", endSize);
    ReadField(j, "startColor", startColor);
    endColor = startColor;
    ReadField(j, "endColor", endColor);
    ReadField(j, "gravity", gravity);
    ReadField(j, "worldSpace", worldSpace);
    ReadField(j, "maxParticles", maxParticles);
}

}  // namespace engine
