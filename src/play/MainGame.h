#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RandomStream.h"
#include "persist/GameRecord.h"
#include "play/Ball.h"

namespace engine {
class Camera;
class Material;
class Transform;
}  // namespace engine

namespace pellark {

class BallManager;
class BonusManager;
class CameraLogic;
class GameFlow;
class LoadManager;
class ScoreManager;
class Table;

// The game driver on "Game": dresses the table and the balls in the chosen theme and skin, keeps the
// tilt and sensitivity settings, and turns each frame's input into moves on the table (readying,
// throwing, pushing back, tilting), which the game's record keeps and a replay makes again.
class MainGame : public engine::Component {
public:
    // Throw gesture tuning (see TouchEnd); lengths are world units at the swipe depth.
    float xSensitivity = 0.1f;
    float ballStartSensitivity = 0.3f;
    float swipeMinLength = 0.05f;
    float swipeMaxLength = 1.0f;
    float ipadSwipeMaxLength = 1.0f;
    float swipeMinTime = 0.1f;
    float swipeMaxTime = 1.0f;
    float ipadSwipeMaxTime = 1.0f;
    float swipeLengthFactor = 0.5f;

    std::shared_ptr<engine::Material> tableMaterial, tableBackboardMaterial, ballMaterial, wallMaterial, floorMaterial;

    std::string tableTexture, ballTexture;
    engine::GameObject* props = nullptr;
    BALL_TRAIL showBallTrail = BALL_TRAIL::NONE;
    float swipeSpeedFactor = 0.5f;
    float swipeMaxLengthCorrect = 1.0f;
    float swipeMaxTimeCorrect = 1.0f;
    engine::Vec2 touchBeginPos{0, 1000};
    float touchBeginTime = 0, touchEndTime = 0;
    int swipeId = 0;
    float sensitivityValue = 0.5f;
    float keyboardRotation = 0;
    static inline bool isTiltEnabled = false;

    GameFlow* gameFlow = nullptr;
    LoadManager* loadManager = nullptr;
    BallManager* ballManager = nullptr;
    BonusManager* bonusManager = nullptr;
    ScoreManager* scoreManager = nullptr;
    Table* table = nullptr;
    engine::Camera* myCamera = nullptr;
    engine::Transform* myCameraTransform = nullptr;
    CameraLogic* cameraLogic = nullptr;

    static bool IsTiltEnabled() { return isTiltEnabled; }
    void EnableTilt(bool enabled);
    void SetSensitivityValue(float value) { sensitivityValue = value; }
    BALL_TRAIL ShowBallTrail() const { return showBallTrail; }
    void CheckInGameAchievements();
    void ExitBackend();

    void TouchBegin(engine::Vec2 inputPosition, int fingerId);
    void TouchEnd(engine::Vec2 inputPosition, int fingerId);

    // A gamepad gesture, carried out with the frame's other input: touching down at `begin`, or, when
    // `flick`, a swipe from `begin` to `end` that took `seconds`.
    struct PadGesture {
        engine::Vec2 begin;
        int fingerId = 0;
        bool flick = false;
        engine::Vec2 end;
        float seconds = 0;
    };
    void QueuePadGesture(const PadGesture& gesture) { padGestures_.push_back(gesture); }
    // Carries out one move on the table.
    void Apply(const GameMove& move);

    // A throw close to one of the four reference throws is pulled towards it by the fraction r.
    struct ThrowAssist {
        bool applied = false;
        float start = 0;  // the new start across the lane
        float x = 0;      // direction
        float p = 0;      // power
    };
    static ThrowAssist Assist(float start, float x, float p, float r);

    // The throw that a swipe from `begin` to `end` (screen pixels) taking `seconds` makes, before the
    // assist and the rack's clamp: what the release would throw, and what the aim hint shows.
    struct SwipeThrow {
        bool isThrow = false;  // the swipe went up far enough
        float x = 0;           // direction
        float p = 0;           // power
    };
    SwipeThrow PreviewThrow(engine::Vec2 begin, engine::Vec2 end, float seconds) const;
    // A swipe is under way: the finger is down and has not been lifted.
    bool IsSwiping() const { return !(touchBeginPos == engine::Vec2{0, 1000}); }
    // Where the finger of the swipe under way is now; false when there is none.
    bool SwipePointer(engine::Vec2& position) const;

    // The texture resources of a theme and of a skin, as the preferences name them.
    struct ThemeTextures {
        const char* cabinet;
        const char* backboard;
        const char* wallTile;
        const char* floorTile;
        const char* wallLightMap;
        const char* floorLightMap;
        const char* props;
    };
    static const ThemeTextures& TableTheme(const std::string& tableTexture);
    static const char* BallSkin(const std::string& ballTexture, BALL_TRAIL* trail = nullptr);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

private:
    void DressTable();
    void DressBall();
    // A move of the player now: the game's record hears of it, then the table takes it.
    void Make(GameMove move);
    void Aim(float start);
    void Throw(float sideways, float strength);
    void ReplayMoves();
    void FeedPadGestures();
    void SetTilt(float tilt);
    void ApplyTilt();
    void DesktopTestThrows();
    void FeedTouches();
    void FeedMouse();
    engine::Vec3 WorldPoint(engine::Vec2 screen, float depth) const;
    // Swipe strength from its length and duration; B and E are at the swipe depth, already scaled.
    float SwipeStrength(engine::Vec3 b, engine::Vec3 e, float seconds) const;

    // The chance in a gesture (the throw assist, the random test throws): a stream of its own, so a
    // replay, which makes the moves without the gestures, leaves the game's stream as it was.
    engine::RandomStream gestureRandom_;
    std::vector<PadGesture> padGestures_;
    float tilt_ = 0;
};

}  // namespace pellark
