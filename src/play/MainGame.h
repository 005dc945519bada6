#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/RandomStream.h"
#include "persist/GameRecord.h"
#include "play/Ball.h"
#include "play/InputFeed.h"
#include "play/PadGestures.h"
#include "play/TableMoves.h"
#include "play/ThrowGesture.h"
#include "play/ThrowTuning.h"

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
// tilt and sensitivity settings, and carries out what the input feed asks as moves on the table
// (readying, throwing, pushing back, tilting), which the game's record keeps and a replay makes again.
class MainGame : public engine::Component {
public:
    std::shared_ptr<engine::Material> tableMaterial, tableBackboardMaterial, ballMaterial, wallMaterial, floorMaterial;

    std::string tableTexture, ballTexture;
    engine::GameObject* props = nullptr;
    BALL_TRAIL showBallTrail = BALL_TRAIL::NONE;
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

    MainGame();

    static bool IsTiltEnabled() { return isTiltEnabled; }
    void EnableTilt(bool enabled);
    void SetSensitivityValue(float value) { moves_.SetSensitivity(value); }
    float sensitivityValue() const { return moves_.sensitivity(); }
    BALL_TRAIL ShowBallTrail() const { return showBallTrail; }
    void CheckInGameAchievements();
    void ExitBackend();

    // The player's input: every source reports here, and the feed turns it into swipes and moves.
    InputFeed& input() { return input_; }
    void QueuePadGesture(const PadGesture& gesture) { pad_->Queue(gesture); }
    // A touch of a finger starting or ending a swipe, as a touch screen reports it now.
    void TouchBegin(engine::Vec2 inputPosition, int fingerId);
    void TouchEnd(engine::Vec2 inputPosition, int fingerId);

    // The throw gesture as this screen, this camera and the player's sensitivity shape it.
    ThrowGesture Gesture() const { return moves_.Gesture(); }
    const ThrowTuning& tuning() const { return tuning_; }
    // The throw the swipe under way would make, before the assist: what the aim hint shows.
    std::optional<SwipeThrow> Preview() const { return moves_.Preview(input_); }

    // Carries out one move on the table.
    void Apply(const GameMove& move) { moves_.Apply(move); }

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

private:
    void DressTable();
    void DressBall();
    void ReplayMoves();

    ThrowTuning tuning_;
    // The chance in a gesture (the throw assist, the random test throws): a stream of its own, so a
    // replay, which makes the moves without the gestures, leaves the game's stream as it was.
    engine::RandomStream gestureRandom_;
    TableMoves moves_{tuning_, gestureRandom_};
    InputFeed input_{moves_};
    PadGestures* pad_ = nullptr;
};

}  // namespace pellark
