/*
 * Loads the sound clips through one table that pairs each field's name with a pointer to the
 * member. Read collects the resource paths that the scene data overrides, and Awake then loads one
 * clip per table row, so Read has to run first for an override to count.
 */
#include "play/GameAudioAssets.h"

#include "engine/audio/AudioClip.h"
#include "engine/resources/Resources.h"

namespace pellark {

// Name and member pointer come from the same token, so renaming a field also changes its scene
// data key and its default resource name.
#define PELLARK_CLIP_FIELD(f) ClipField{#f, &GameAudioAssets::f}
// A clip field left out of this list is neither read from the scene data nor loaded.
const GameAudioAssets::ClipField GameAudioAssets::kClipFields[] = {
    PELLARK_CLIP_FIELD(gameBeginClip),     PELLARK_CLIP_FIELD(gameStartClip),     PELLARK_CLIP_FIELD(gameEndClip),
    PELLARK_CLIP_FIELD(perfectGameTune),   PELLARK_CLIP_FIELD(gameCheer),         PELLARK_CLIP_FIELD(score10Clip),
    PELLARK_CLIP_FIELD(score20Clip),       PELLARK_CLIP_FIELD(score30Clip),       PELLARK_CLIP_FIELD(score40Clip),
    PELLARK_CLIP_FIELD(score50Clip),       PELLARK_CLIP_FIELD(score100Clip),      PELLARK_CLIP_FIELD(bonusLong1Clip),
    PELLARK_CLIP_FIELD(bonusLong2Clip),    PELLARK_CLIP_FIELD(bonusLong3Clip),    PELLARK_CLIP_FIELD(bonusExplosionClip),
    PELLARK_CLIP_FIELD(fireLoopClip),      PELLARK_CLIP_FIELD(fireFoomClip),      PELLARK_CLIP_FIELD(slowStartClip),
    PELLARK_CLIP_FIELD(slowEndClip),       PELLARK_CLIP_FIELD(launchClip),        PELLARK_CLIP_FIELD(rollClip),
    PELLARK_CLIP_FIELD(rollBackboardClip), PELLARK_CLIP_FIELD(holeClip),          PELLARK_CLIP_FIELD(fireLaunchClip),
    PELLARK_CLIP_FIELD(ballClackClip),     PELLARK_CLIP_FIELD(alleyBankClip),     PELLARK_CLIP_FIELD(hitRubberClip),
    PELLARK_CLIP_FIELD(hitBackingClip),    PELLARK_CLIP_FIELD(hitGuardClip),
};
#undef PELLARK_CLIP_FIELD

void GameAudioAssets::Read(const engine::Json& j, engine::LoadContext&) {
    for (const ClipField& f : kClipFields) {
        std::string path;
        // Only fields the data names get an entry; Awake takes a missing entry as the sign to use
        // the default folder.
        if (engine::ReadField(j, f.name, path)) paths_[f.name] = path;
    }
    engine::ReadField(j, "alleyBankVolumeFactor", alleyBankVolumeFactor);
    engine::ReadField(j, "hitRubberVolumeFactor", hitRubberVolumeFactor);
    engine::ReadField(j, "hitBackingVolumeFactor", hitBackingVolumeFactor);
    engine::ReadField(j, "hitGuardVolumeFactor", hitGuardVolumeFactor);
}

void GameAudioAssets::Awake() {
    for (const ClipField& f : kClipFields) {
        auto named = paths_.find(f.name);
        // An override is used as a whole path, without the folder in front: holeClip loads
        // "Audio/GameAudioAssets/holeClip" by default, but exactly "Audio/Other/hole" if the data
        // says so.
        std::string path = named != paths_.end() ? named->second : std::string(kClipFolder) + f.name;
        this->*f.clip = engine::Resources::Load<engine::AudioClip>(path);
    }
}

}  // namespace pellark
