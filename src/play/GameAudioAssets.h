#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"

namespace engine {
class AudioClip;
}

namespace pellark {

// The game scene's catalogue of sound clips, on the object "GameAudioAssets". Each clip comes from
// "Audio/GameAudioAssets/<field name>" unless the scene data names another resource for that field
// ({"type": "GameAudioAssets", "holeClip": "Audio/Other/hole", "hitGuardVolumeFactor": 0.6}).
// A clip that is not there stays empty, and whoever plays it plays nothing.
class GameAudioAssets : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;

    Clip gameBeginClip, gameStartClip, gameEndClip, perfectGameTune, gameCheer;
    Clip score10Clip, score20Clip, score30Clip, score40Clip, score50Clip, score100Clip;
    Clip bonusLong1Clip, bonusLong2Clip, bonusLong3Clip, bonusExplosionClip;
    Clip fireLoopClip, fireFoomClip;
    Clip slowStartClip, slowEndClip;
    Clip launchClip, rollClip, rollBackboardClip, holeClip, fireLaunchClip;
    Clip ballClackClip, alleyBankClip, hitRubberClip, hitBackingClip, hitGuardClip;
    float alleyBankVolumeFactor = 1.0f;
    float hitRubberVolumeFactor = 1.0f;
    float hitBackingVolumeFactor = 1.0f;
    float hitGuardVolumeFactor = 1.0f;

    static constexpr const char* kClipFolder = "Audio/GameAudioAssets/";

    void Awake() override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

private:
    struct ClipField {
        const char* name;
        Clip GameAudioAssets::*clip;
    };
    static const ClipField kClipFields[];
    // Resource paths named by the scene data, by field; the rest use the catalogue folder.
    std::map<std::string, std::string> paths_;
};

}  // namespace pellark
