/*
 * Plays the table's sounds over four audio channels and runs its particle effects. Awake adds the
 * channels, looks up the clip catalogue, the bonus state and the emitters, and hangs four of the
 * emitters under the camera at the places that Read filled in before. The sound calls name a clip
 * by a member pointer into the catalogue and hand it to PlayOneShot or PlayOnChannel, which stay
 * silent when audio is off or something they need is missing. Update keeps the fire loop going,
 * and ExitBackend destroys the emitters that were moved to the camera.
 */
#include "play/Table.h"

#include "app/GameFlow.h"
#include "app/GameStateManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/effects/ParticleSystem.h"
#include "play/BonusManager.h"
#include "play/GameAudioAssets.h"

namespace pellark {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec3;

namespace {
ParticleSystem* SystemOf(GameObject* o) { return o ? o->GetComponent<ParticleSystem>() : nullptr; }

// Puts an emitter under the camera so its bursts keep their place on screen while the camera moves.
void MoveUnder(GameObject* emitter, GameObject* camera, Vec3 localPosition, Vec3 localEuler) {
    // With either object missing from the scene, the emitter stays where it is.
    if (!emitter || !camera) return;
    // The parent is set first, because the local angles and position below count from the camera.
    emitter->transform().SetParent(&camera->transform(), false);
    emitter->transform().SetLocalEulerAngles(localEuler);
    emitter->transform().SetLocalPosition(localPosition);
}

void PlaySystem(ParticleSystem* p) {
    if (p) p->Play();
}
void StopSystem(ParticleSystem* p) {
    if (p) p->Stop();
}
}  // namespace

void Table::Read(const engine::Json& j, engine::LoadContext&) {
    engine::ReadField(j, "tableEmitterPos1", tableEmitterPos1);
    engine::ReadField(j, "tableEmitterRot1", tableEmitterRot1);
    engine::ReadField(j, "tableEmitterPos2", tableEmitterPos2);
    engine::ReadField(j, "tableEmitterRot2", tableEmitterRot2);
    engine::ReadField(j, "fireExplosionLeftPos", fireExplosionLeftPos);
    engine::ReadField(j, "fireExplosionRightPos", fireExplosionRightPos);
}

void Table::Awake() {
    for (auto& channel : myAudioSource) channel = gameObject().AddComponent<engine::AudioSource>();
    if (GameObject* o = GameObject::Find("GameAudioAssets")) gameAudioAssets = o->GetComponent<GameAudioAssets>();
    if (GameObject* o = GameObject::Find("BonusManager")) bonusManager = o->GetComponent<BonusManager>();

    // This finds only what still hangs under the table, so the lookups must come before MoveUnder
    // takes the emitters to the camera.
    auto child = [this](const char* name) {
        engine::Transform* t = transform().Find(name);
        return t ? &t->gameObject() : nullptr;
    };
    tableEmitter1.Reset(child("TableParticle_MRVA1"));
    tableEmitter2.Reset(child("TableParticle_MRVA2"));
    myParticleEmitter1 = SystemOf(tableEmitter1.get());
    myParticleEmitter2 = SystemOf(tableEmitter2.get());
    fireEmitterTrough = SystemOf(GameObject::Find("particle_onfire_trough"));
    burningUpEmitterTrough = SystemOf(GameObject::Find("particle_burningup_trough"));
    fireExplosionLeftObject.Reset(GameObject::Find("particle_burningup_explosion_left"));
    fireExplosionRightObject.Reset(GameObject::Find("particle_burningup_explosion_right"));
    fireExplosionLeft = SystemOf(fireExplosionLeftObject.get());
    fireExplosionRight = SystemOf(fireExplosionRightObject.get());

    // Only these four emitters move with the camera. The two trough systems stay where the scene
    // has them.
    GameObject* camera = GameObject::Find("Main Camera");
    MoveUnder(tableEmitter1.get(), camera, tableEmitterPos1, tableEmitterRot1);
    MoveUnder(tableEmitter2.get(), camera, tableEmitterPos2, tableEmitterRot2);
    MoveUnder(fireExplosionLeftObject.get(), camera, fireExplosionLeftPos, {});
    MoveUnder(fireExplosionRightObject.get(), camera, fireExplosionRightPos, {});
}

void Table::Start() {
    if (GameFlow::IsAudioEnabled()) StartRoutine(BeginSounds());
}

engine::Routine Table::BeginSounds() {
    // The waits add up: the begin sound comes about 0.1 s after Start and the start clip about 0.5
    // s after it.
    co_await engine::WaitForSeconds(0.1f);
    PlayOnChannel(0, &GameAudioAssets::gameBeginClip);
    co_await engine::WaitForSeconds(0.4f);
    PlayOneShot(1, &GameAudioAssets::gameStartClip);
}

void Table::Update() {
    if (GameStateManager::GetGameState() != GAME_STATE::GAME) return;
    // Checked every frame, so switching audio off in the middle of a game silences the channels'
    // own clips at once.
    if (!GameFlow::IsAudioEnabled()) {
        StopSfx();
        return;
    }
    // Both burning states share one loop. When neither holds any more, the clip is not restarted
    // and simply runs out, unless StopSfx cuts it.
    bool fire = bonusManager && (bonusManager->IsOnFire() || bonusManager->IsBurningUp());
    // Restarted whenever it ends, so the roar carries on for as long as the table burns.
    if (fire && myAudioSource[3] && !myAudioSource[3]->isPlaying()) PlayOnChannel(3, &GameAudioAssets::fireLoopClip);
}

// Returns a pointer to the catalogue's shared_ptr, so there are two ways to have no clip: a null
// result without a catalogue, and an empty shared_ptr inside it. Callers test for both, in that
// order.
const Table::Clip* Table::ClipOf(Clip GameAudioAssets::*field) const {
    return gameAudioAssets ? &(gameAudioAssets->*field) : nullptr;
}

// For sounds that may overlap on one channel: the source's own clip is left alone. The channel is
// used directly as an index, so it must be 0 to 3.
void Table::PlayOneShot(int channel, Clip GameAudioAssets::*field) {
    const Clip* clip = ClipOf(field);
    engine::AudioSource* source = myAudioSource[static_cast<size_t>(channel)];
    if (!GameFlow::IsAudioEnabled() || !clip || !*clip || !source) return;
    source->PlayOneShot(*clip);
}

// Makes the clip the source's own, replacing the one before it, so that isPlaying and Stop in
// Update and StopSfx refer to it. The channel must be 0 to 3 here too.
void Table::PlayOnChannel(int channel, Clip GameAudioAssets::*field) {
    const Clip* clip = ClipOf(field);
    engine::AudioSource* source = myAudioSource[static_cast<size_t>(channel)];
    if (!GameFlow::IsAudioEnabled() || !clip || !*clip || !source) return;
    source->clip = *clip;
    source->Play();
}

void Table::PlayScoreSfx(int points) {
    Clip GameAudioAssets::*field = nullptr;
    switch (points) {
        case 10: field = &GameAudioAssets::score10Clip; break;
        case 20: field = &GameAudioAssets::score20Clip; break;
        case 30: field = &GameAudioAssets::score30Clip; break;
        case 40: field = &GameAudioAssets::score40Clip; break;
        case 50: field = &GameAudioAssets::score50Clip; break;
        case 100: field = &GameAudioAssets::score100Clip; break;
        // Any other number of points, such as 0 or 60, makes no sound.
        default: return;
    }
    PlayOneShot(1, field);
}

// The bonus tune and the explosion start together, so they go to separate channels.
void Table::PlayBonus(Clip GameAudioAssets::*longClip) {
    PlayOneShot(1, longClip);
    PlayOneShot(2, &GameAudioAssets::bonusExplosionClip);
}

void Table::PlayBonusBallSfx() { PlayBonus(&GameAudioAssets::bonusLong1Clip); }
void Table::PlayBonusMultiplierSfx() { PlayBonus(&GameAudioAssets::bonusLong2Clip); }
void Table::PlayBonusTicketSfx() { PlayBonus(&GameAudioAssets::bonusLong3Clip); }
void Table::PlayGameEndSfx() { PlayOneShot(1, &GameAudioAssets::gameEndClip); }
void Table::PlayPerfectTune() { PlayOneShot(1, &GameAudioAssets::perfectGameTune); }
void Table::PlayCheerSfx() { PlayOneShot(2, &GameAudioAssets::gameCheer); }
void Table::PlaySlowStartSfx() { PlayOneShot(2, &GameAudioAssets::slowStartClip); }
void Table::PlaySlowEndSfx() { PlayOneShot(2, &GameAudioAssets::slowEndClip); }

// Each system is a component of its tableEmitter object, so both must be set. After ExitBackend
// neither is, and the call does nothing.
void Table::EmitParticles(float emitFactor) {
    if (myParticleEmitter1 && tableEmitter1) myParticleEmitter1->EmitBurst(emitFactor);
    if (myParticleEmitter2 && tableEmitter2) myParticleEmitter2->EmitBurst(emitFactor);
}

// The trough shows one effect at a time: starting the fire stops the burning up, and
// StartBurningUp does the reverse.
void Table::StartFire() {
    PlaySystem(fireEmitterTrough);
    StopSystem(burningUpEmitterTrough);
}

void Table::StartBurningUp() {
    StopSystem(fireEmitterTrough);
    PlaySystem(burningUpEmitterTrough);
}

// The sound does not depend on the emitters, so it still plays when an explosion object is
// missing.
void Table::PlayExplosion() {
    if (fireExplosionLeftObject) PlaySystem(fireExplosionLeft);
    if (fireExplosionRightObject) PlaySystem(fireExplosionRight);
    PlayOneShot(2, &GameAudioAssets::fireFoomClip);
}

// Stops only channels 0 and 3, which play clips of their own. One-shots already sounding on
// channels 1 and 2 run to their end.
void Table::StopSfx() {
    for (size_t channel : {size_t{0}, size_t{3}})
        if (engine::AudioSource* source = myAudioSource[channel]; source && source->isPlaying()) source->Stop();
}

void Table::ExitBackend() {
    // These objects hang under the camera and not under the table, so they are destroyed one by
    // one. Resetting each reference makes a second call harmless.
    for (engine::Ref<GameObject>* o : {&tableEmitter1, &tableEmitter2, &fireExplosionLeftObject, &fireExplosionRightObject}) {
        if (GameObject* obj = o->get()) GameObject::Destroy(obj);
        o->Reset();
    }
    // These systems belonged to the destroyed objects, so the raw pointers must go with them. The
    // trough systems were not destroyed and keep theirs.
    myParticleEmitter1 = myParticleEmitter2 = nullptr;
    fireExplosionLeft = fireExplosionRight = nullptr;
}

}  // namespace pellark
