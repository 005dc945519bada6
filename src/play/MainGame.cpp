/*
 * Runs one table: dresses it and the ball in the chosen theme and skin, and turns touches, mouse,
 * pad and test keys into throws. Update feeds each input source into TouchBegin and TouchEnd,
 * which measure the swipe and produce Aim, Throw and Push moves; tilt becomes a move of its own.
 * Make reports a live move to the replay recorder and passes it to Apply, the one place where
 * moves take effect. A running replay skips the input and hands recorded moves straight to Apply,
 * so a new way to influence the ball has to go through Make or it will be absent from replays.
 */
#include "play/MainGame.h"

#include <algorithm>
#include <cmath>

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
#include "play/Table.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(MainGame);

using engine::Input;
using engine::KeyCode;
using engine::Prefs;
using engine::Vec2;
using engine::Vec3;

namespace {
// Swipe ends are compared at this distance in front of the camera.
constexpr float kSwipeDepth = 1.56f;
// A finger resting or dragging down this close to the bottom edge keeps restarting its swipe.
constexpr float kBottomStrip = 120.0f;

std::shared_ptr<engine::Texture> LoadTexture(const char* path) { return engine::Resources::Load<engine::Texture>(path); }

// A texture that is missing leaves the material as it was.
void SetMainTexture(const std::shared_ptr<engine::Material>& m, const char* path) {
    if (!m) return;
    if (auto t = LoadTexture(path)) m->SetMainTexture(t);
}

// When the scene data doesn't name the field, the material pointer stays as it was; the users of
// these materials check for null.
void ReadMaterial(const engine::Json& j, const char* field, std::shared_ptr<engine::Material>& out) {
    std::string path;
    if (engine::ReadField(j, field, path)) out = engine::Resources::Load<engine::Material>(path);
}

// Each theme is filled by position: cabinet, backboard, wall tile, floor tile, wall light map,
// floor light map, props. The entries are all strings, so a swapped pair would still compile.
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

// Pairs the stored name of a ball with its texture. The names are compared exactly, capitals
// included, so changing one here turns balls already saved under it into the default ball.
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
// Kept apart from kSkins because a match here also switches on the exclusive trail.
const Skin kExclusiveSkins[] = {
    {"ExclusiveDiamond", "Classic/Textures/Ball/exclusive balls/ball_tex_diamond"},
    {"ExclusiveDiscoGold", "Classic/Textures/Ball/exclusive balls/ball_tex_gold_disco"},
    {"ExclusiveShield", "Classic/Textures/Ball/exclusive balls/ball_tex_shield"},
};
constexpr const char* kDefaultSkin = "Textures/Ball/ball_tex_classic";
}  // namespace

// Names are matched exactly, and an unknown name falls through to the last theme, so a caller
// always gets a complete set of paths.
const MainGame::ThemeTextures& MainGame::TableTheme(const std::string& t) {
    if (t == "Pirate") return kPirate;
    if (t == "Quorvane") return kQuorvane;
    if (t == "Classic") return kClassic;
    if (t == "Sports") return kSports;
    return kJubilon;
}

// The trail may be null when only the texture is wanted. It is set to NONE first, so a caller's
// old value doesn't survive an ordinary or unknown skin.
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
    engine::ReadField(j, "xSensitivity", xSensitivity);
    engine::ReadField(j, "ballStartSensitivity", ballStartSensitivity);
    engine::ReadField(j, "swipeMinLength", swipeMinLength);
    engine::ReadField(j, "swipeMaxLength", swipeMaxLength);
    engine::ReadField(j, "ipadSwipeMaxLength", ipadSwipeMaxLength);
    engine::ReadField(j, "swipeMinTime", swipeMinTime);
    engine::ReadField(j, "swipeMaxTime", swipeMaxTime);
    engine::ReadField(j, "ipadSwipeMaxTime", ipadSwipeMaxTime);
    engine::ReadField(j, "swipeLengthFactor", swipeLengthFactor);
    ReadMaterial(j, "tableMaterial", tableMaterial);
    ReadMaterial(j, "tableBackboardMaterial", tableBackboardMaterial);
    ReadMaterial(j, "ballMaterial", ballMaterial);
    ReadMaterial(j, "wallMaterial", wallMaterial);
    ReadMaterial(j, "floorMaterial", floorMaterial);
}

void MainGame::Awake() {
    ScoreManager::ResetScore();
    // The gestures get a stream of their own, seeded anew for each table. Replays don't need the
    // seed, because a move stores the numbers that came out of the dice.
    gestureRandom_.Seed(engine::Random::Bits());
    padGestures_.clear();
    tilt_ = 0;
    // Must come before DressBall, which only ever sets the exclusive trail and doesn't clear an
    // earlier one.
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
    touchBeginPos = {0, 1000};
    // The length and speed shares of a swipe's strength add up to 1: a swipeLengthFactor of 0.6
    // leaves 0.4 for speed.
    swipeSpeedFactor = 1 - swipeLengthFactor;
    bool tablet = GameFlow::GetGuiXScale() > 1;
    // The tablet limits are chosen once here, and SwipeStrength uses only the chosen pair.
    swipeMaxLengthCorrect = tablet ? ipadSwipeMaxLength : swipeMaxLength;
    swipeMaxTimeCorrect = tablet ? ipadSwipeMaxTime : swipeMaxTime;
    // The preference is stored the other way round: 1 means off. A player who has never chosen
    // therefore starts with tilt off.
    if (!Prefs::HasKey("TiltDisabled")) Prefs::SetInt("TiltDisabled", 1);
    isTiltEnabled = Prefs::GetInt("TiltDisabled") == 0;
    keyboardRotation = 0;
}

void MainGame::DressTable() {
    // While a replay is watched, the table recorded with it is shown in place of the player's own;
    // DressBall does the same for the ball.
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
    // Tiling is set on every visit whatever the theme, so all themes share these repeats: 6 by 4
    // on the floor and 2 by 1 on the wall.
    if (floorMaterial) floorMaterial->mainTextureScale = {6, 4};
    if (wallMaterial) {
        wallMaterial->mainTextureScale = {2, 1};
        wallMaterial->mainTextureOffset = {0, 0};
    }
    if (wallLight && wallMaterial) wallMaterial->SetTexture(engine::Material::kLightMap, wallLight);
    if (floorLight && floorMaterial) floorMaterial->SetTexture(engine::Material::kLightMap, floorLight);
    // The props become children of this object; ExitBackend destroys them.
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
    // Lets GameFlow reach the loaded table; OnDestroy takes the pointer back.
    if (gameFlow) gameFlow->mainGame = this;
    if (!Prefs::HasKey("Sensitivity")) Prefs::SetFloat("Sensitivity", 0.5f);
    sensitivityValue = Prefs::GetFloat("Sensitivity", 0.5f);
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        Analytics::TrackScreen("[Android] PLK - StartGame");
    else if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
        Analytics::TrackScreen("[iOS] PLK - StartGame");
}

void MainGame::OnDestroy() {
    // Cleared only while it still points here, so a table that has registered itself in the
    // meantime isn't wiped out by the old one going away.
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

// Takes the textures off the materials again and lets go of the wall, floor and backboard
// materials. The pointers are checked and the props pointer is cleared, so a second call, such as
// the one from OnDestroy after an earlier exit, doesn't destroy the props twice.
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

// Every live move passes through here. The recorder hears of the move before it takes effect, so
// it sees the state the move was made in.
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
    // Start and tilt are noted in the move for the record; Apply launches with sideways and
    // strength alone, and relies on earlier Aim and Tilt moves for the ball's place and spin.
    m.start = ballManager ? ballManager->GetBallStartPosition() : 0;
    m.sideways = sideways;
    m.strength = strength;
    m.tilt = ballManager ? ballManager->GetSpinFactor() : 0;
    Make(m);
}

// Shared by live play and replays, so it must depend only on the move and the table. Input, clock
// or dice read here could make a replay differ from the game it shows.
void MainGame::Apply(const GameMove& m) {
    switch (m.kind) {
        case GameMove::Kind::Aim:
            if (ballManager) ballManager->SetBallStartPosition(m.start);
            break;
        case GameMove::Kind::Throw:
            if (ballManager) ballManager->LaunchNextBall(m.sideways, m.strength);
            break;
        case GameMove::Kind::Push:
            // A push that arrives when no ball is on the ramp has no effect.
            if (Ball* ball = ballManager ? ballManager->GetBallOnRamp() : nullptr) ball->ApplyForce(m.push);
            break;
        // Only stores the value; ApplyTilt hands it to the camera and the balls.
        case GameMove::Kind::Tilt: tilt_ = m.tilt; break;
    }
}

void MainGame::SetTilt(float tilt) {
    // Only a change becomes a move, so a table held at the same tilt adds nothing to the
    // recording, while ApplyTilt below still runs on each call.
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
    // Pad gestures queued during a replay are dropped, or they would all be thrown at once when it
    // ends.
    padGestures_.clear();
    // Goes to Apply and not to Make, so replayed moves aren't reported to the recorder again.
    for (const GameMove& m : Replays::instance->TakeMoves()) Apply(m);
    if (GameStateManager::GetGameState() == GAME_STATE::GAME) ApplyTilt();
}

void MainGame::FeedPadGestures() {
    std::vector<PadGesture> gestures;
    // Emptying the queue before the loop means a gesture queued while these are handled waits for
    // the next frame instead of changing the list being walked.
    gestures.swap(padGestures_);
    for (const PadGesture& g : gestures) {
        TouchBegin(g.begin, g.fingerId);
        // A gesture without a flick only aims the ball and starts the swipe anew, as a resting
        // finger does.
        if (!g.flick) continue;
        // Begin and end happen in the same frame, which would measure as zero seconds and the
        // highest speed. Moving the start back by g.seconds gives TouchEnd the duration the flick
        // stands for, such as 0.2.
        touchBeginTime = engine::Time::time() - g.seconds;
        TouchEnd(g.end, g.fingerId);
    }
}

void MainGame::Update() {
    if (Replays::Running()) {
        // Live input is skipped altogether here, so touching the screen can't disturb the replayed
        // game.
        ReplayMoves();
        return;
    }
    FeedPadGestures();
    if (!engine::Application::IsMobile()) DesktopTestThrows();
    switch (GameStateManager::GetGameState()) {
        case GAME_STATE::PAUSE:
        case GAME_STATE::GP_MENU:
            if (engine::Application::platform() == engine::RuntimePlatform::Android && Input::GetKeyDown(KeyCode::Escape) &&
                gameFlow)
                gameFlow->PlaySelectSfx();
            break;
        case GAME_STATE::GAME:
            if (engine::Application::IsMobile()) FeedTouches();
            else FeedMouse();
            break;
        default: break;
    }
}

void MainGame::DesktopTestThrows() {
    if (!ballManager) return;
    auto test = [this](KeyCode key, auto&& throwIt) {
        if (Input::GetKeyDown(key)) throwIt();
    };
    auto fixed = [this](float x, float xDelta, float force) {
        // Aim comes first because Throw reads the ball's start position from the manager for its
        // record.
        Aim(x);
        Throw(xDelta, force);
    };
    engine::RandomStream& dice = gestureRandom_;
    test(KeyCode::W, [&] { fixed(0, 0, 0.69f); });
    test(KeyCode::Q, [&] { fixed(-0.13f, 0.078f, 0.71f); });
    test(KeyCode::E, [&] { fixed(0.13f, -0.078f, 0.71f); });
    test(KeyCode::S, [&] { fixed(0, 0, 0.63f); });
    test(KeyCode::X, [&] { fixed(0, 0, 0.581f); });
    test(KeyCode::Alpha2, [&] {
        // The draws go into named values because C++ doesn't fix the order in which arguments are
        // evaluated. The ranges are -0.15 to 0.15 for the start, -0.078 to 0.078 sideways and 0.7
        // to 0.9 for the force.
        float x = dice.value() * 0.3f - 0.15f;
        float xDelta = dice.value() * 0.156f - 0.078f;
        fixed(x, xDelta, dice.value() * 0.2f + 0.7f);
    });
    test(KeyCode::Alpha1, [&] {
        // Starts left of the middle and throws to the right by 0.07 to 0.086; key 3 mirrors it
        // roughly, from 0.12 with -0.07 to -0.054.
        float xDelta = dice.value() * 0.016f + 0.07f;
        fixed(-0.14f, xDelta, dice.value() * 0.2f + 0.73f);
    });
    test(KeyCode::Alpha3, [&] {
        float xDelta = dice.value() * 0.016f - 0.07f;
        fixed(0.12f, xDelta, dice.value() * 0.2f + 0.73f);
    });
}

void MainGame::FeedTouches() {
    for (const engine::Touch& t : Input::touches()) {
        // An ended touch is tested first, so a finger lifted inside the bottom strip ends its
        // swipe and doesn't restart it.
        if (t.phase == engine::TouchPhase::Ended) TouchEnd(t.position, t.fingerId);
        else if (t.phase == engine::TouchPhase::Began) TouchBegin(t.position, t.fingerId);
        else if (t.deltaPosition.y <= 0 && t.position.y < kBottomStrip) TouchBegin(t.position, t.fingerId);
    }
    SetTilt(isTiltEnabled ? Input::acceleration().x : 0.0f);
}

void MainGame::FeedMouse() {
    if (Input::GetMouseButtonUp(0)) TouchEnd(Input::mousePosition(), 0);
    else if (Input::GetMouseButtonDown(0)) TouchBegin(Input::mousePosition(), 0);
    float tilt = 0;
    if (isTiltEnabled) {
        if (Input::GetKey(KeyCode::RightArrow)) keyboardRotation += 0.015f;
        if (Input::GetKey(KeyCode::LeftArrow)) keyboardRotation -= 0.015f;
        // keyboardRotation adds up while a key is down and keeps its value when the key is let go.
        // The pad's shoulder buttons change the same value.
        tilt = keyboardRotation;
    }
    SetTilt(tilt);
}

// Without a camera every point is the origin, so TouchEnd measures no height difference and
// neither throws nor pushes.
Vec3 MainGame::WorldPoint(Vec2 screen, float depth) const {
    return myCamera ? myCamera->ScreenToWorldPoint({screen.x, screen.y, depth}) : Vec3{};
}

void MainGame::TouchBegin(Vec2 inputPosition, int fingerId) {
    touchBeginPos = inputPosition;
    touchBeginTime = engine::Time::time();
    float depth = myCameraTransform ? myCameraTransform->position().z : 0.0f;
    Vec3 w = WorldPoint(inputPosition, depth);
    if (ballManager) Aim(w.x * ballStartSensitivity);
    // The latest touch to begin owns the swipe: when a second finger comes down, the first one's
    // release is ignored by TouchEnd.
    swipeId = fingerId;
}

// Blends how long and how quick the swipe was. The length share stops at 1, but the speed share is
// limited only below: it is 1 at swipeMinTime, 0 from the maximum time on, and above 1 for quicker
// swipes. With equal shares, half the maximum length and a time midway between the limits give
// 0.25 + 0.25 = 0.5, which a factor of 4 makes 2. The maximum length must not be zero, nor the two
// times equal.
float MainGame::SwipeStrength(Vec3 b, Vec3 e, float seconds) const {
    float length = std::clamp((b - e).Length() / swipeMaxLengthCorrect, 0.0f, 1.0f);
    float speed = std::max(0.0f, 1 - (seconds - swipeMinTime) / (swipeMaxTimeCorrect - swipeMinTime));
    float factor = ballManager ? ballManager->sensitivityFactor : 4.0f;
    return (length * swipeLengthFactor + speed * swipeSpeedFactor) * factor;
}

// Pulls a throw that is already close towards an ideal one, by the fraction r of the remaining
// distance: 0 would change nothing and 1 lands exactly on the ideal. A throw outside the windows
// comes back with applied unset, and the caller then keeps its own numbers.
MainGame::ThrowAssist MainGame::Assist(float s, float x, float p, float r) {
    ThrowAssist a;
    if (!(p > 0.68f && p < 0.76f)) return a;
    float targetX = 0;
    // From the left side only a throw to the right is helped, and the branch below mirrors it.
    // With s = -0.12, x = 0.1, p = 0.70 and r = 0.5, the start becomes -0.105, x becomes 0.0835
    // and p becomes 0.71.
    if (s < -0.067f) {
        if (!(x > 0.045f && x < 0.115f)) return a;
        a.start = s - r * (s + 0.09f);
        targetX = 0.067f;
    } else if (s > 0.067f) {
        if (!(x > -0.115f && x < -0.045f)) return a;
        a.start = s - r * (s - 0.09f);
        targetX = -0.067f;
    } else if (x > -0.0575f && x < -0.0225f) {
        a.start = (1 - r) * s;
        targetX = -0.05f;
    } else if (x > 0.0225f && x < 0.0575f) {
        a.start = (1 - r) * s;
        targetX = 0.05f;
    } else {
        return a;
    }
    a.applied = true;
    a.x = x - r * (x - targetX);
    a.p = p - r * (p - 0.72f);
    return a;
}

// Finds where the pointer that owns the current swipe is now. On false the position is left
// untouched, so the caller must check the result before using it.
bool MainGame::SwipePointer(Vec2& position) const {
    if (!IsSwiping()) return false;
    if (!engine::Application::IsMobile()) {
        if (!Input::GetMouseButton(0)) return false;
        position = Input::mousePosition();
        return true;
    }
    for (const engine::Touch& t : Input::touches())
        if (t.fingerId == swipeId && t.phase != engine::TouchPhase::Ended) {
            position = t.position;
            return true;
        }
    return false;
}

// Works out what a swipe would throw without changing anything: no dice, no assist and no move.
// TouchEnd starts from the same numbers, so a preview shows the throw as it is before the assist
// bends it.
MainGame::SwipeThrow MainGame::PreviewThrow(Vec2 begin, Vec2 end, float seconds) const {
    SwipeThrow t;
    Vec3 b = WorldPoint(begin, kSwipeDepth);
    Vec3 e = WorldPoint(end, kSwipeDepth);
    // Measured before the scaling below, so the least swipe height is the same on every screen.
    if (!(e.y - b.y > swipeMinLength)) return t;
    float scale = GameFlow::GetGuiXScale();
    if (scale > 1) {
        b = b * scale;
        e = e * scale;
    }
    t.isThrow = true;
    t.x = (e.x - b.x) * xSensitivity;
    // The player's sensitivity scales the strength from 0.6 at 0 through 0.85 at the default 0.5
    // to 1.1 at 1.
    t.p = SwipeStrength(b, e, seconds) * (sensitivityValue * 0.5f + 0.6f);
    return t;
}

// Ends the swipe in one of three ways: far enough up is a throw, any way down is a push for the
// ball on the ramp, and a small rise or none does nothing.
void MainGame::TouchEnd(Vec2 inputPosition, int fingerId) {
    if (fingerId != swipeId) return;
    Vec3 b = WorldPoint(touchBeginPos, kSwipeDepth);
    Vec3 e = WorldPoint(inputPosition, kSwipeDepth);
    float dy = e.y - b.y;
    float scale = GameFlow::GetGuiXScale();
    if (dy > swipeMinLength) {
        touchEndTime = engine::Time::time();
        SwipeThrow t = PreviewThrow(touchBeginPos, inputPosition, touchEndTime - touchBeginTime);
        float x = t.x;
        float p = t.p;
        float u = gestureRandom_.value();
        // One throw in five is drawn almost fully to the ideal, by 0.95 to 1; the others by
        // anything from 0.1 to 1.
        float r = u < 0.2f ? gestureRandom_.Range(0.95f, 1.0f) : gestureRandom_.Range(0.1f, 1.0f);
        if (ballManager) {
            // The start position is the one TouchBegin aimed at. An assisted start has to be aimed
            // again before Throw, which launches from wherever the manager has the ball.
            ThrowAssist a = Assist(ballManager->GetBallStartPosition(), x, p, r);
            if (a.applied) {
                Aim(a.start);
                x = a.x;
                p = a.p;
            }
            Throw(x, p);
        }
    } else if (dy < 0) {
        Ball* ball = ballManager ? ballManager->GetBallOnRamp() : nullptr;
        if (ball) {
            // The throw branch leaves this to PreviewThrow, which scales its own copies of the
            // points.
            if (scale > 1) {
                b = b * scale;
                e = e * scale;
            }
            touchEndTime = engine::Time::time();
            float f = SwipeStrength(b, e, touchEndTime - touchBeginTime);
            float dx = e.x - b.x;
            GameMove m;
            m.kind = GameMove::Kind::Push;
            // Cubing dx keeps its sign and flattens small sideways drift: 0.1 becomes 0.001 while
            // 0.5 becomes 0.125. The sensitivity setting plays no part in a push.
            m.push = {0.85f * f * xSensitivity * dx * dx * dx, 0, 0.85f * f};
            Make(m);
        }
    }
    // Back to the value Awake sets, whichever way the swipe ended.
    touchBeginPos = {0, 1000};
}

}  // namespace pellark
