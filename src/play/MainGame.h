#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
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
// tilt and sensitivity settings, and turns each frame's input into throws.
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
    void DesktopTestThrows();
    void FeedTouches();
    void FeedMouse();
    engine::Vec3 WorldPoint(engine::Vec2 screen, float depth) const;
    // Swipe strength from its length and duration; B and E are at the swipe depth, already scaled.
    float SwipeStrength(engine::Vec3 b, engine::Vec3 e, float seconds) const;
};

}  // namespace pellark
