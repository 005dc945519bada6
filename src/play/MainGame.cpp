/*
 * Sets a game up, feeds it moves and takes its dressing down again. Awake puts the textures on the
 * materials, finds the other objects by name and hands them to moves_; Start applies the
 * sensitivity. From then on Update either polls the live input, which reaches moves_ through the
 * feed, or applies a replay's recorded moves, but not both in one frame. OnDestroy ends with
 * ExitBackend, which strips the materials.
 */
#include "play/MainGame.h"

#include "app/GameFlow.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "app/Replays.h"
#include "app/ScoreManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/prefs/Prefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "online/Analytics.h"
#include "persist/PlayerPrefsManager.h"
#include "play/BallManager.h"
#include "play/BonusManager.h"
#include "play/CameraLogic.h"
#include "play/MouseInput.h"
#include "play/Table.h"
#include "play/TestKeyThrows.h"
#include "play/TouchInput.h"
#include "prizes/Catalogue.h"

namespace pellark {

using engine::Input;
using engine::KeyCode;
using engine::Prefs;
using engine::Vec2;
using engine::Vec3;

namespace {
std::shared_ptr<engine::Texture> LoadTexture(const std::string& path) {
    return engine::Resources::Load<engine::Texture>(path);
}

// A texture that is missing leaves the material as it was.
void SetMainTexture(const std::shared_ptr<engine::Material>& m, const std::string& path) {
    if (!m) return;
    if (auto t = LoadTexture(path)) m->SetMainTexture(t);
}

// A field that is absent leaves the material as it was; the later code therefore checks each
// material for null before using it.
void ReadMaterial(const engine::Json& j, const char* field, std::shared_ptr<engine::Material>& out) {
    std::string path;
    if (engine::ReadField(j, field, path)) out = engine::Resources::Load<engine::Material>(path);
}
}  // namespace

void MainGame::Read(const engine::Json& j, engine::LoadContext&) {
    tuning_.Read(j);
    ReadMaterial(j, "tableMaterial", tableMaterial);
    ReadMaterial(j, "tableBackboardMaterial", tableBackboardMaterial);
    ReadMaterial(j, "ballMaterial", ballMaterial);
    ReadMaterial(j, "wallMaterial", wallMaterial);
    ReadMaterial(j, "floorMaterial", floorMaterial);
}

// The feed owns the sources. pad_ only points at one of them, so that gestures can be queued and
// cleared from here.
MainGame::MainGame() {
    // The sources in the order a frame reads them.
    pad_ = &input_.Add(std::make_unique<PadGestures>());
    input_.Add(std::make_unique<TestKeyThrows>(gestureRandom_));
    input_.Add(std::make_unique<TouchInput>());
    input_.Add(std::make_unique<MouseInput>());
}

void MainGame::Awake() {
    ScoreManager::ResetScore();
    // The seed is drawn whether or not a replay runs, so this step is the same for a game and its
    // replay.
    gestureRandom_.Seed(engine::Random::Bits());
    pad_->Clear();
    moves_.ResetTilt();
    // This must come before DressBall, which only ever turns the exclusive trail on and would
    // otherwise leave the last value standing.
    showBallTrail = BALL_TRAIL::NONE;
    DressTable();
    DressBall();
    if (engine::GameObject* engineObj = engine::GameObject::Find("GameEngine")) {
        gameFlow = engineObj->GetComponent<GameFlow>();
        loadManager = engineObj->GetComponent<LoadManager>();
        scoreManager = engineObj->GetComponent<ScoreManager>();
    }
    if (gameFlow) gameFlow->LoadGameData();
    ballManager = engine::GameObject::FindComponent<BallManager>("BallManager");
    bonusManager = engine::GameObject::FindComponent<BonusManager>("BonusManager");
    table = engine::GameObject::FindComponent<Table>("Table");
    if (engine::GameObject* cam = engine::GameObject::Find("Main Camera")) {
        myCamera = cam->GetComponent<engine::Camera>();
        myCameraTransform = &cam->transform();
        cameraLogic = cam->GetComponent<CameraLogic>();
    }
    // Wire comes after the lookups because it passes on the pointers they found; each of them is
    // null if its object is missing.
    moves_.Wire(ballManager, cameraLogic, myCamera);
    // The setting is stored the other way round: 1 means off. A player without the key gets 1
    // written, so tilting starts disabled until EnableTilt stores 0.
    if (!Prefs::HasKey("TiltDisabled")) Prefs::SetInt("TiltDisabled", 1);
    isTiltEnabled = Prefs::GetInt("TiltDisabled") == 0;
}

// A replay is dressed in the theme its record names, not in the one the player has chosen now.
void MainGame::DressTable() {
    const GameRecord* watching = Replays::Watched();
    tableTexture = watching ? watching->table : PlayerPrefsManager::GetSafeString("TableTexture");
    // White takes away any tint the material had before the theme's textures go on.
    if (wallMaterial) wallMaterial->color = engine::Color::White();
    if (floorMaterial) floorMaterial->color = engine::Color::White();
    const Catalogue::Table& theme = Catalogue::Game().FindTable(tableTexture);
    SetMainTexture(tableMaterial, theme.cabinet);
    SetMainTexture(tableBackboardMaterial, theme.backboard);
    SetMainTexture(wallMaterial, theme.wallTile);
    SetMainTexture(floorMaterial, theme.floorTile);
    auto wallLight = LoadTexture(theme.wallLightMap);
    auto floorLight = LoadTexture(theme.floorLightMap);
    auto propsPrefab = engine::Resources::Load<engine::Prefab>(theme.props);
    if (floorMaterial) floorMaterial->mainTextureScale = {6, 4};
    if (wallMaterial) {
        wallMaterial->mainTextureScale = {2, 1};
        wallMaterial->mainTextureOffset = {0, 0};
    }
    // Like the main textures, a light map that does not load leaves the one already set.
    if (wallLight && wallMaterial) wallMaterial->SetTexture(engine::Material::kLightMap, wallLight);
    if (floorLight && floorMaterial) floorMaterial->SetTexture(engine::Material::kLightMap, floorLight);
    // The props hang under this object, and the pointer is kept so that ExitBackend can destroy
    // them.
    if (propsPrefab) props = engine::GameObject::Instantiate(*propsPrefab, &transform());
}

// As with the table, a replay's record decides the skin; a skin with its own trail also switches
// showBallTrail over.
void MainGame::DressBall() {
    const GameRecord* watching = Replays::Watched();
    ballTexture = watching ? watching->ball : PlayerPrefsManager::GetSafeString("BallTexture");
    const Catalogue::Ball& skin = Catalogue::Game().FindBall(ballTexture);
    SetMainTexture(ballMaterial, skin.texture);
    if (skin.exclusiveTrail) showBallTrail = BALL_TRAIL::EXCLUSIVE;
}

void MainGame::Start() {
    if (gameFlow) gameFlow->mainGame = this;
    // The default is written out as well as used, so the key exists for whatever reads it
    // afterwards.
    if (!Prefs::HasKey("Sensitivity")) Prefs::SetFloat("Sensitivity", 0.5f);
    moves_.SetSensitivity(Prefs::GetFloat("Sensitivity", 0.5f));
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        Analytics::TrackScreen("[Android] PLK - StartGame");
    else if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
        Analytics::TrackScreen("[iOS] PLK - StartGame");
}

void MainGame::OnDestroy() {
    // The back pointer is cleared only while it still names this object, so another MainGame that
    // has registered itself since keeps its place.
    if (gameFlow && gameFlow->mainGame == this) gameFlow->mainGame = nullptr;
    ExitBackend();
}

// Saves the choice and updates the static flag together; the flag is read from the preferences
// only in Awake.
void MainGame::EnableTilt(bool enabled) {
    Prefs::SetInt("TiltDisabled", enabled ? 0 : 1);
    isTiltEnabled = enabled;
}

void MainGame::CheckInGameAchievements() {
    if (ballManager) ballManager->SubmitAchievements();
}

// Can be called before OnDestroy calls it again: released materials and destroyed props are set to
// null, and the checks then pass over them. The table and ball materials lose their texture but
// stay held, while the backboard, wall and floor materials are let go.
void MainGame::ExitBackend() {
    if (tableMaterial) tableMaterial->SetMainTexture(nullptr);
    if (tableBackboardMaterial) tableBackboardMaterial->SetMainTexture(nullptr);
    tableBackboardMaterial.reset();
    if (props) engine::GameObject::Destroy(props);
    props = nullptr;
    if (ballMaterial) ballMaterial->SetMainTexture(nullptr);
    for (auto* m : {&wallMaterial, &floorMaterial}) {
        if (*m) {
            (*m)->SetMainTexture(nullptr);
            (*m)->SetTexture(engine::Material::kLightMap, nullptr);
        }
        m->reset();
    }
    if (bonusManager) bonusManager->ExitBackend();
    // The table is looked up anew here, not taken from the member, and is passed over if none is
    // found.
    if (Table* t = engine::GameObject::FindComponent<Table>("Table")) t->ExitBackend();
}

// A replay makes the recorded moves in the place of the frame where the live ones are made.
void MainGame::ReplayMoves() {
    // Pad gestures queued while a replay runs are dropped each frame, so they do not all go off
    // when live input resumes.
    pad_->Clear();
    for (const GameMove& m : Replays::instance->TakeMoves()) moves_.Apply(m);
    // The tilt follows the frame's recorded moves and is applied only while the game is being
    // played.
    if (GameStateManager::GetGameState() == GAME_STATE::GAME) moves_.ApplyTilt();
}

// Returning early keeps the live sources from being polled during a replay.
void MainGame::Update() {
    if (Replays::Running()) {
        ReplayMoves();
        return;
    }
    input_.Poll();
    // On Android the back button arrives as Escape; here it only plays the sound, and only in the
    // pause and menu states.
    if (engine::Application::platform() == engine::RuntimePlatform::Android && Input::GetKeyDown(KeyCode::Escape) &&
        gameFlow &&
        (GameStateManager::GetGameState() == GAME_STATE::PAUSE || GameStateManager::GetGameState() == GAME_STATE::GP_MENU))
        gameFlow->PlaySelectSfx();
}

// Goes straight to the feed without waiting for the next Poll, under the same rules for claimed
// fingers.
void MainGame::TouchBegin(Vec2 inputPosition, int fingerId) { input_.Down(inputPosition, fingerId, engine::Time::time()); }

void MainGame::TouchEnd(Vec2 inputPosition, int fingerId) { input_.Up(inputPosition, fingerId, engine::Time::time()); }

}  // namespace pellark
