#pragma once
#include <array>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioClip;
class AudioSource;
class ParticleSystem;
}  // namespace engine

namespace pellark {

class BonusManager;
class GameAudioAssets;

// The table's sounds and particle effects on "Table".
//   channel 0  the begin sound, as the channel's own clip so it can be stopped
//   channel 1  one-shots: start, score, bonus, game end, perfect tune
//   channel 2  one-shots: bonus explosion, fire explosion, slow motion, cheer
//   channel 3  the fire loop, as the channel's own clip
//
// Scene data: {"type": "Table", "tableEmitterPos1": [x, y, z], "tableEmitterRot1": [ex, ey, ez],
//              "tableEmitterPos2": ..., "tableEmitterRot2": ..., "fireExplosionLeftPos": [x, y, z],
//              "fireExplosionRightPos": [x, y, z]}   (places under "Main Camera")
// Children "TableParticle_MRVA1" and "TableParticle_MRVA2"; the scene objects "particle_onfire_trough",
// "particle_burningup_trough", "particle_burningup_explosion_left" and "..._right".
class Table : public engine::Component {
public:
    static constexpr int kChannels = 4;

    engine::Vec3 tableEmitterPos1, tableEmitterRot1, tableEmitterPos2, tableEmitterRot2;
    engine::Vec3 fireExplosionLeftPos, fireExplosionRightPos;

    std::array<engine::AudioSource*, kChannels> myAudioSource{};
    GameAudioAssets* gameAudioAssets = nullptr;
    BonusManager* bonusManager = nullptr;
    // Moved under the camera, which lives as long as the table; ExitBackend may still have to go first.
    engine::Ref<engine::GameObject> tableEmitter1, tableEmitter2;
    engine::ParticleSystem* myParticleEmitter1 = nullptr;
    engine::ParticleSystem* myParticleEmitter2 = nullptr;
    engine::ParticleSystem* fireEmitterTrough = nullptr;
    engine::ParticleSystem* burningUpEmitterTrough = nullptr;
    engine::Ref<engine::GameObject> fireExplosionLeftObject, fireExplosionRightObject;
    engine::ParticleSystem* fireExplosionLeft = nullptr;
    engine::ParticleSystem* fireExplosionRight = nullptr;

    void PlayScoreSfx(int points);
    void PlayBonusBallSfx();
    void PlayBonusMultiplierSfx();
    void PlayBonusTicketSfx();
    void PlayGameEndSfx();
    void PlayPerfectTune();
    void PlayCheerSfx();
    void PlaySlowStartSfx();
    void PlaySlowEndSfx();
    // A burst from both table emitters: each emits its rate x emitFactor, halves to even.
    void EmitParticles(float emitFactor);
    void StartFire();
    void StartBurningUp();
    void PlayExplosion();
    void StopSfx();
    void ExitBackend();

    void Awake() override;
    void Start() override;
    void Update() override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

private:
    using Clip = std::shared_ptr<engine::AudioClip>;
    // The clip of the catalogue behind `field`, or none when there is no catalogue.
    const Clip* ClipOf(Clip GameAudioAssets::*field) const;
    void PlayOneShot(int channel, Clip GameAudioAssets::*field);
    void PlayOnChannel(int channel, Clip GameAudioAssets::*field);
    void PlayBonus(Clip GameAudioAssets::*longClip);
    engine::Routine BeginSounds();
};

}  // namespace pellark
