#pragma once
#include "engine/core/Component.h"

namespace pellark {

// The table's sounds and particle effects on "Table". The sound channels, clips and emitters are not
// in the scene yet, so every effect is silent and shows nothing.
class Table : public engine::Component {
public:
    void PlayScoreSfx(int points);
    void PlayBonusBallSfx();
    void PlayBonusMultiplierSfx();
    void PlayBonusTicketSfx();
    void PlayGameEndSfx();
    void PlayPerfectTune();
    void PlayCheerSfx();
    void PlaySlowStartSfx();
    void PlaySlowEndSfx();
    void EmitParticles(float emitFactor);
    void StartFire();
    void StartBurningUp();
    void PlayExplosion();
    void StopSfx();
    void ExitBackend();
};

}  // namespace pellark
