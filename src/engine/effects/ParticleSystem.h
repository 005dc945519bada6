#pragma once
// A particle emitter, simulated here so the renderer only draws what CollectParticles hands it.
//
// Scene data (all optional):
//   {"type": "ParticleSystem", "texture": "Sprites/Particles/star", "material": "Materials/Spark", "emissionRate": 20, "burstCount": 0,
//    "duration": 5, "looping": true, "playOnAwake": false, "lifetime": 1, "startSpeed": 2,
//    "speedVariation": 0.3, "spreadAngle": 25, "shapeRadius": 0, "startSize": 0.1, "endSize": 0.1,
//    "startColor": [1, 1, 1, 1], "endColor": [1, 1, 1, 0], "gravity": [0, -9.81, 0],
//    "worldSpace": false, "maxParticles": 1000}
// Particles leave along the emitter's forward axis (local +z) within spreadAngle degrees, from a sphere
// of shapeRadius. In local space (the default) they move with the emitter, so a burst under the camera
// stays put on screen; in world space they stay where they were born. endSize and endColor default to
// the start values; size and colour run from start to end over each particle's life. "texture" draws
// additively with that picture unless a "material" is named.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/EffectRenderer.h"

namespace engine {

class ParticleSystem : public EffectRenderer {
public:
    struct LiveParticle {
        Vec3 position;  // in the system's simulation space
        Vec3 velocity;
        float age = 0;
        float size = 0;
        Color color;
    };

    std::string texturePath;
    float emissionRate = 10;  // particles per second while playing, and the base of EmitBurst
    int burstCount = 0;       // emitted at once when the system starts playing
    float duration = 5;       // seconds of emission when not looping
    bool looping = true;
    bool playOnAwake = false;
    float lifetime = 1;
    float startSpeed = 1;
    float speedVariation = 0;  // each particle's speed is cut by up to this fraction
    float spreadAngle = 25;
    float shapeRadius = 0;
    float startSize = 0.1f;
    float endSize = 0.1f;
    Color startColor = Color::White();
    Color endColor = Color::White();
    Vec3 gravity;
    bool worldSpace = false;
    int maxParticles = 1000;

    // Starts emitting at emissionRate (after burstCount at once). Stopping ends the emission; live
    // particles live out their time. Clear removes them.
    void Play();
    void Stop();
    void Clear();
    bool isPlaying() const { return playing_; }

    // Emits `count` particles at once, whether or not the system plays (up to maxParticles alive).
    void Emit(int count);
    // Emits emissionRate x factor particles at once, rounded to the nearest integer with halves going
    // to the even one; returns that number (0 for a factor of 0 or less).
    int EmitBurst(float factor);

    int particleCount() const { return static_cast<int>(particles_.size()); }
    const std::vector<LiveParticle>& particles() const { return particles_; }
    Vec3 WorldPosition(const LiveParticle& p) const;

    void CollectParticles(std::vector<EffectRenderer::Particle>& out) const override;

    void Awake() override;
    void Update() override;
    void Read(const Json& j, LoadContext& ctx) override;

private:
    void Spawn();

    std::vector<LiveParticle> particles_;
    bool playing_ = false;
    float playTime_ = 0;
    float emitCarry_ = 0;
};

}  // namespace engine
