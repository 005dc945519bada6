#include "play/MainGame.h"

#include "app/GameFlow.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "app/Replays.h"
#include "app/ScoreManager.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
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
#include "play/ThrowAssist.h"
#include "play/TouchInput.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(MainGame);

using engine::Input;
using engine::KeyCode;
using engine::Prefs;
using engine::Vec2;
using engine::Vec3;

namespace {
std::shared_ptr<engine::Texture> LoadTexture(const char* path) { return engine::Resources::Load<engine::Texture>(path); }

// A texture that is missing leaves the material as it was.
void SetMainTexture(const std::shared_ptr<engine::Material>& m, const char* path) {
    if (!m) return;
    if (auto t = LoadTexture(path)) m->SetMainTexture(t);
}

void ReadMaterial(const engine::Json& j, const char* field, std::shared_ptr<engine::Material>& out) {
    std::string path;
    if (engine::ReadField(j, field, path)) out = engine::Resources::Load<engine::Material>(path);
}

const MainGame::ThemeTextures kPirate{
    "Classic/Textures/Table/Pirate/table_tex_cabinet_pirate", "Classic/Textures/Table/Pirate/table_tex_backboard_pirate",
    "Classic/Textures/Table/Pirate/backdrop_pirate_wall_tile", "Classic/Textures/Table/Pirate/backdrop_pirate_floor_tile",
    "Classic/Textures/Lightmaps/lightmaps_standard/lightmap_standard_wall",
    "Classic/Textures/Lightmaps/lightmaps_standard/lightmap_standard_floor", "Classic/Props/PirateTheme"};
const MainGame::ThemeTextures kQuorvane{
    "Classic/Textures/Table/Quorvane/table_tex_cabinet_quorvane",
    "Classic/Textures/Table/Quorvane/table_tex_backboard_quorvane",
    "Classic/Textures/Table/Quorvane/backdrop_quorvane_classic_wall_tile",
    "Classic/Textures/Table/Quorvane/backdrop_quorvane_classic_floor_tile",
    "Classic/Textures/Lightmaps/lightmaps_theme_quorvane/lightmap_wall_quorvane",
    "Classic/Textures/Lightmaps/lightmaps_theme_quorvane/lightmap_floor_quorvane", "Classic/Props/QuorvaneTheme"};
const MainGame::ThemeTextures kClassic{
    "Classic/Textures/Table/Classic/table_tex_cabinet_classic", "Classic/Textures/Table/Classic/table_tex_backboard_classic",
    "Classic/Textures/Table/Classic/backdrop_classic_wall_tile", "Classic/Textures/Table/Classic/backdrop_classic_floor_tile",
    "Classic/Textures/Lightmaps/lightmaps_theme_classic/lightmap_wall_classic",
    "Classic/Textures/Lightmaps/lightmaps_theme_classic/lightmap_floor_classic", "Classic/Props/ClassicTheme"};
const MainGame::ThemeTextures kSports{
    "Classic/Textures/Table/Sports/table_tex_cabinet_sport", "Classic/Textures/Table/Sports/table_tex_backboard_sport",
    "Classic/Textures/Table/Sports/sport_wall_tile", "Classic/Textures/Table/Sports/backdrop_sport_floor_tile",
    "Classic/Textures/Lightmaps/lightmaps_theme_sport/lightmap_wall_sport",
    "Classic/Textures/Lightmaps/lightmaps_theme_sport/lightmap_floor_sport", "Classic/Props/SportsTheme"};
// Also what an entry that failed its tamper check (read as empty) gets.
const MainGame::ThemeTextures kJubilon{
    "Jubilon/Textures/Table/MRVA_Classic/table_tex_cabinet_MRVA_classic_android",
    "Jubilon/Textures/Table/MRVA_Classic/table_tex_backboard_MRVA_classic_android",
    "Jubilon/Textures/Table/MRVA_Classic/MRVA_classic_wall_tile",
    "Jubilon/Textures/Table/MRVA_Classic/MRVA_classic_floor_tile_android",
    "Jubilon/Textures/Lightmaps/lightmaps_theme_MRVA_classic/lightmap_wall_MRVA_classic",
    "Jubilon/Textures/Lightmaps/lightmaps_theme_MRVA_classic/lightmap_floor_MRVA_classic", "Jubilon/Props/JubilonThemeMobile"};

struct Skin {
    const char* name;
    const char* texture;
};
const Skin kSkins[] = {
    {"Bling", "Classic/Textures/Ball/Classic/ball_tex_bling"},
    {"EightBall", "Classic/Textures/Ball/Classic/ball_tex_eightball"},
    {"Eyeball", "Classic/Textures/Ball/Pirate/pirate_ball_eyeball"},
    {"GiantMarble", "Classic/Textures/Ball/Classic/ball_tex_giantmarble"},
    {"MiniBowling", "Classic/Textures/Ball/Classic/ball_tex_minibowling"},
    {"PLSmiley", "Classic/Textures/Ball/Classic/ball_PLSmiley"},
    {"Plasma", "Classic/Textures/Ball/Classic/ball_tex_plasma"},
    {"Rainbow", "Classic/Textures/Ball/Classic/ball_tex_rainbow"},
    {"RedWhite", "Classic/Textures/Ball/Classic/ball_tex_red_white"},
    {"Zebra", "Classic/Textures/Ball/Classic/ball_tex_zebra"},
    {"PirateAnchor", "Classic/Textures/Ball/Pirate/pirate_ball_anchor"},
    {"PirateCannonBall", "Classic/Textures/Ball/Pirate/pirate_ball_cannonball"},
    {"PirateCoin", "Classic/Textures/Ball/Pirate/pirate_ball_coin"},
    {"PirateCompass", "Classic/Textures/Ball/Pirate/pirate_ball_compass"},
    {"PirateGem", "Classic/Textures/Ball/Pirate/pirate_ball_gem"},
    {"PirateHook", "Classic/Textures/Ball/Pirate/pirate_ball_hook"},
    {"PirateMermaid", "Classic/Textures/Ball/Pirate/pirate_ball_mermaid"},
    {"PirateParrot", "Classic/Textures/Ball/Pirate/pirate_ball_parrot"},
    {"PirateRuby", "Classic/Textures/Ball/Pirate/pirate_ball_ruby"},
    {"PirateSeaweed", "Classic/Textures/Ball/Pirate/pirate_ball_seaweed"},
    {"PirateShipwheel", "Classic/Textures/Ball/Pirate/pirate_ball_shipwheel"},
    {"Starfish", "Classic/Textures/Ball/Pirate/pirate_ball_starfish"},
    {"PirateSword", "Classic/Textures/Ball/Pirate/pirate_ball_sword"},
    {"PirateTreasureMap", "Classic/Textures/Ball/Pirate/pirate_ball_treauremap"},
    {"PiratePLSmiley", "Classic/Textures/Ball/Pirate/pirate_ball_PLSmiley"},
};
const Skin kExclusiveSkins[] = {
    {"ExclusiveDiamond", "Classic/Textures/Ball/exclusive balls/ball_tex_diamond"},
    {"ExclusiveDiscoGold", "Classic/Textures/Ball/exclusive balls/ball_tex_gold_disco"},
    {"ExclusiveShield", "Classic/Textures/Ball/exclusive balls/ball_tex_shield"},
};
constexpr const char* kDefaultSkin = "Textures/Ball/ball_tex_classic";
}  // namespace

const MainGame::ThemeTextures& MainGame::TableTheme(const std::string& t) {
    if (t == "Pirate") return kPirate;
    if (t == "Quorvane") return kQuorvane;
    if (t == "Classic") return kClassic;
    if (t == "Sports") return kSports;
    return kJubilon;
}

const char* MainGame::BallSkin(const std::string& b, BALL_TRAIL* trail) {
    if (trail) *trail = BALL_TRAIL::NONE;
    for (const Skin& s : kSkins)
        if (b == s.name) return s.texture;
    for (const Skin& s : kExclusiveSkins)
        if (b == s.name) {
            if (trail) *trail = BALL_TRAIL::EXCLUSIVE;
            return s.texture;
        }
    return kDefaultSkin;
}

void MainGame::Read(const engine::Json& j, engine::LoadContext&) {
    tuning_.Read(j);
    ReadMaterial(j, "tableMaterial", tableMaterial);
    ReadMaterial(j, "tableBackboardMaterial", tableBackboardMaterial);
    ReadMaterial(j, "ballMaterial", ballMaterial);
    ReadMaterial(j, "wallMaterial", wallMaterial);
    ReadMaterial(j, "floorMaterial", floorMaterial);
}

MainGame::MainGame() {
    // The sources in the order a frame reads them.
    pad_ = &input_.Add(std::make_unique<PadGestures>());
    input_.Add(std::make_unique<TestKeyThrows>(gestureRandom_));
    input_.Add(std::make_unique<TouchInput>());
    input_.Add(std::make_unique<MouseInput>());
}

void MainGame::Awake() {
    ScoreManager::ResetScore();
    gestureRandom_.Seed(engine::Random::Bits());
    pad_->Clear();
    tilt_ = 0;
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
    if (!Prefs::HasKey("TiltDisabled")) Prefs::SetInt("TiltDisabled", 1);
    isTiltEnabled = Prefs::GetInt("TiltDisabled") == 0;
}

void MainGame::DressTable() {
    const GameRecord* watching = Replays::Watched();
    tableTexture = watching ? watching->table : PlayerPrefsManager::GetSafeString("TableTexture");
    if (wallMaterial) wallMaterial->color = engine::Color::White();
    if (floorMaterial) floorMaterial->color = engine::Color::White();
    const ThemeTextures& theme = TableTheme(tableTexture);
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
    if (wallLight && wallMaterial) wallMaterial->SetTexture(engine::Material::kLightMap, wallLight);
    if (floorLight && floorMaterial) floorMaterial->SetTexture(engine::Material::kLightMap, floorLight);
    if (propsPrefab) props = engine::GameObject::Instantiate(*propsPrefab, &transform());
}

void MainGame::DressBall() {
    const GameRecord* watching = Replays::Watched();
    ballTexture = watching ? watching->ball : PlayerPrefsManager::GetSafeString("BallTexture");
    BALL_TRAIL trail = BALL_TRAIL::NONE;
    SetMainTexture(ballMaterial, BallSkin(ballTexture, &trail));
    if (trail == BALL_TRAIL::EXCLUSIVE) showBallTrail = BALL_TRAIL::EXCLUSIVE;
}

void MainGame::Start() {
    if (gameFlow) gameFlow->mainGame = this;
    if (!Prefs::HasKey("Sensitivity")) Prefs::SetFloat("Sensitivity", 0.5f);
    sensitivityValue_ = Prefs::GetFloat("Sensitivity", 0.5f);
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        Analytics::TrackScreen("[Android] PLK - StartGame");
    else if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
        Analytics::TrackScreen("[iOS] PLK - StartGame");
}

void MainGame::OnDestroy() {
    if (gameFlow && gameFlow->mainGame == this) gameFlow->mainGame = nullptr;
    ExitBackend();
}

void MainGame::EnableTilt(bool enabled) {
    Prefs::SetInt("TiltDisabled", enabled ? 0 : 1);
    isTiltEnabled = enabled;
}

void MainGame::CheckInGameAchievements() {
    if (ballManager) ballManager->SubmitAchievements();
}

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
    if (Table* t = engine::GameObject::FindComponent<Table>("Table")) t->ExitBackend();
}

void MainGame::Make(GameMove move) {
    if (Replays::instance) Replays::instance->MoveMade(move);
    Apply(move);
}

void MainGame::Aim(float start) {
    GameMove m;
    m.kind = GameMove::Kind::Aim;
    m.start = start;
    Make(m);
}

void MainGame::Throw(float sideways, float strength) {
    GameMove m;
    m.kind = GameMove::Kind::Throw;
    m.start = ballManager ? ballManager->GetBallStartPosition() : 0;
    m.sideways = sideways;
    m.strength = strength;
    m.tilt = ballManager ? ballManager->GetSpinFactor() : 0;
    Make(m);
}

void MainGame::Apply(const GameMove& m) {
    switch (m.kind) {
        case GameMove::Kind::Aim:
            if (ballManager) ballManager->SetBallStartPosition(m.start);
            break;
        case GameMove::Kind::Throw:
            if (ballManager) ballManager->LaunchNextBall(m.sideways, m.strength);
            break;
        case GameMove::Kind::Push:
            if (Ball* ball = ballManager ? ballManager->GetBallOnRamp() : nullptr) ball->ApplyForce(m.push);
            break;
        case GameMove::Kind::Tilt: tilt_ = m.tilt; break;
    }
}

void MainGame::Tilt(float tilt) {
    if (tilt != tilt_) {
        GameMove m;
        m.kind = GameMove::Kind::Tilt;
        m.tilt = tilt;
        Make(m);
    }
    ApplyTilt();
}

void MainGame::ApplyTilt() {
    if (cameraLogic) cameraLogic->RotateCamera(tilt_);
    if (ballManager) ballManager->SetSpinFactor(tilt_);
}

// A replay makes the recorded moves in the place of the frame where the live ones are made.
void MainGame::ReplayMoves() {
    pad_->Clear();
    for (const GameMove& m : Replays::instance->TakeMoves()) Apply(m);
    if (GameStateManager::GetGameState() == GAME_STATE::GAME) ApplyTilt();
}

void MainGame::Update() {
    if (Replays::Running()) {
        ReplayMoves();
        return;
    }
    input_.Poll();
    if (engine::Application::platform() == engine::RuntimePlatform::Android && Input::GetKeyDown(KeyCode::Escape) &&
        gameFlow &&
        (GameStateManager::GetGameState() == GAME_STATE::PAUSE || GameStateManager::GetGameState() == GAME_STATE::GP_MENU))
        gameFlow->PlaySelectSfx();
}

void MainGame::ThrowDirectly(float start, float sideways, float strength) {
    if (!ballManager) return;
    Aim(start);
    Throw(sideways, strength);
}

void MainGame::TouchBegin(Vec2 inputPosition, int fingerId) { input_.Down(inputPosition, fingerId, engine::Time::time()); }

void MainGame::TouchEnd(Vec2 inputPosition, int fingerId) { input_.Up(inputPosition, fingerId, engine::Time::time()); }

ThrowGesture MainGame::Gesture() const {
    ScreenMapping screen;
    if (engine::Camera* camera = myCamera)
        screen.toWorld = [camera](Vec2 p, float depth) { return camera->ScreenToWorldPoint({p.x, p.y, depth}); };
    screen.aimDepth = myCameraTransform ? myCameraTransform->position().z : 0.0f;
    screen.guiScale = GameFlow::GetGuiXScale();
    return ThrowGesture(tuning_, std::move(screen), sensitivityValue_, ballManager ? ballManager->sensitivityFactor : 4.0f);
}

std::optional<SwipeThrow> MainGame::Preview() const {
    std::optional<Swipe> swipe = input_.SwipeUnderWay(engine::Time::time());
    if (!swipe) return std::nullopt;
    ThrowGesture gesture = Gesture();
    return gesture.Throw(gesture.Measure(*swipe), ballManager ? ballManager->GetBallStartPosition() : 0);
}

void MainGame::Ready(Vec2 point) {
    if (ballManager) Aim(Gesture().Aim(point));
}

void MainGame::Release(const Swipe& swipe) {
    ThrowGesture gesture = Gesture();
    ThrowGesture::Ends ends = gesture.Measure(swipe);
    if (std::optional<SwipeThrow> t = gesture.Throw(ends, ballManager ? ballManager->GetBallStartPosition() : 0)) {
        float pull = ThrowAssist::DrawPull(gestureRandom_);
        if (!ballManager) return;
        if (std::optional<SwipeThrow> pulled = ThrowAssist::Apply(*t, pull)) {
            Aim(pulled->start);
            t = pulled;
        }
        Throw(t->sideways, t->strength);
    } else if (std::optional<Vec3> push = gesture.Push(ends)) {
        if (!ballManager || !ballManager->GetBallOnRamp()) return;
        GameMove m;
        m.kind = GameMove::Kind::Push;
        m.push = *push;
        Make(m);
    }
}

}  // namespace pellark
