/*
 * Checks the game camera in the real scene: the placement chosen for the screen shape, the
 * viewport fitted to the safe area, the roll, the zoom towards a ball and the shake. Screen size
 * and safe area have to be set before the scene loads, so they go in through the fixture's
 * configuration or its BeforeGameLoads hook. The movement tests first take the rack and the game
 * driver out of play, then set the target and roll themselves and step frames.
 */
#include "BonusGameFixture.h"
#include "engine/anim/AnimationState.h"
#include "engine/core/Application.h"
#include "engine/render/Camera.h"
#include "play/MainGame.h"

namespace pellark::test {
namespace {

using engine::Vec3;

struct ShapeCase {
    const char* name;
    int width, height;
    // Points to the expected placement field, so that its values are read from the loaded camera
    // and not copied into the test.
    CameraPlacement CameraLogic::*placement;
};
class ScreenShapes : public BonusGame, public ::testing::WithParamInterface<ShapeCase> {
protected:
    ScreenShapes() : BonusGame(Config()) {}
    // Static because it runs before the base fixture is constructed. GetParam can be used this
    // early, as gtest sets the parameter before it creates the fixture.
    static TestWorld::Config Config() {
        TestWorld::Config c;
        c.width = GetParam().width;
        c.height = GetParam().height;
        return c;
    }
};

TEST_P(ScreenShapes, PickThePlacementAtTheFirstThresholdMet) {
    const ShapeCase& c = GetParam();
    const CameraPlacement& want = camera->*c.placement;
    // A wrong choice could go unnoticed if another placement had the same position and field of
    // view as legacyClassic, so that is ruled out first.
    for (const CameraPlacement* other : {&camera->iPadClassic, &camera->hdClassic, &camera->ultraClassic})
        ASSERT_FALSE(other != &camera->legacyClassic && other->fov == camera->legacyClassic.fov &&
                     other->transform == camera->legacyClassic.transform)
            << "the scene gives every screen shape a placement of its own";
    EXPECT_EQ(camera->myTransform->localPosition(), want.transform);
    // A quaternion and its negative describe the same rotation, so the absolute value of the dot
    // product is compared with 1.
    EXPECT_GT(std::abs(camera->myTransform->localRotation().Dot(engine::Quat::Euler(want.rotation))), 0.99999f);
    EXPECT_EQ(camera->GetCamera()->fieldOfView, want.fov);
}

// Width over height decides, and a limit belongs to the wider shape: 720/960 = 0.75 still picks
// iPadClassic, 576/960 = 0.6 legacyClassic and 560/1000 = 0.56 hdClassic, while 0.54 falls through
// to ultraClassic.
INSTANTIATE_TEST_SUITE_P(
    Cases, ScreenShapes,
    ::testing::Values(ShapeCase{"Wider", 768, 960, &CameraLogic::iPadClassic},
                      ShapeCase{"Exactly075", 720, 960, &CameraLogic::iPadClassic},
                      ShapeCase{"Phone640x960", 640, 960, &CameraLogic::legacyClassic},
                      ShapeCase{"Exactly06", 576, 960, &CameraLogic::legacyClassic},
                      ShapeCase{"Exactly056", 560, 1000, &CameraLogic::hdClassic},
                      ShapeCase{"NineBySixteen", 540, 960, &CameraLogic::hdClassic},
                      ShapeCase{"Tall", 540, 1000, &CameraLogic::ultraClassic}),
    [](const auto& info) { return std::string(info.param.name); });

using Camera = BonusGame;

// The throws are tuned for this view; it must not drift.
TEST_F(Camera, The640x960PlacementIsTheOneTheThrowsAreTunedFor) {
    EXPECT_EQ(camera->myTransform->localPosition(), (Vec3{0, 1.35f, 1.3f}));
    EXPECT_GT(std::abs(camera->myTransform->localRotation().Dot(engine::Quat::Euler({20, 180, 0}))), 0.99999f);
    EXPECT_EQ(camera->GetCamera()->fieldOfView, 47.0f);
    EXPECT_EQ(camera->GetCamera()->rect, (engine::Rect{0, 0, 1, 1})) << "no safe area, no change";
}

class SafeArea : public BonusGame {
protected:
    // Set through the hook because the camera fits its viewport as the scene starts; after loading
    // it would be too late.
    void BeforeGameLoads() override { engine::Screen::SetSafeArea(0, 40, 600, 860); }
    void TearDown() override {
        // The screen is set through static calls and does not belong to the fixture, so its size
        // is put back here.
        engine::Screen::SetSize(640, 960);
        BonusGame::TearDown();
    }
};

TEST_F(SafeArea, AShorterSafeAreaFitsTheViewport) {
    engine::Rect r = camera->GetCamera()->rect;
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.y, -0.006f);
    // 600/640 = 0.9375 of the width; the height comes to 910/960, about 0.948.
    EXPECT_FLOAT_EQ(r.width, 600.0f / 640.0f);
    EXPECT_FLOAT_EQ(r.height, (860.0f + 100.0f * 0.5f) / 960.0f);
}

TEST_F(Camera, TheRollGoalHasADeadZoneAndAClamp) {
    struct Case {
        float direction, z;
    };
    // Below 0.1 either way the goal is 0, and from 0.1 on it is the direction times 0.2: -0.5
    // gives -0.1. The limit of 0.25 is reached at 1.25, so 1.3 gives no more, and -7 stops at
    // -0.25.
    for (Case c : {Case{0, 0}, Case{0.09f, 0}, Case{-0.09f, 0}, Case{0.1f, 0.02f}, Case{-0.5f, -0.1f}, Case{1.25f, 0.25f},
                   Case{1.3f, 0.25f}, Case{-7, -0.25f}}) {
        SCOPED_TRACE(c.direction);
        camera->RotateCamera(c.direction);
        EXPECT_NEAR(camera->targetRotation.z, c.z, 1e-6f);
        EXPECT_EQ(camera->targetRotation.w, 1.0f);
    }
}

// With every ball used up the rack leaves the camera's target alone, and with the game driver off the
// roll goal is the test's.
class Follow : public BonusGame {
protected:
    void SetUp() override {
        BonusGame::SetUp();
        // The base SetUp must have run by now, as it finds the rack and the camera.
        for (Ball* b : rack->balls) b->DisableLaunch();
        engine::GameObject::FindComponent<MainGame>("Game")->SetEnabled(false);
        zoom = camera->zoomTransform;
        ASSERT_NE(zoom, nullptr);
    }
    engine::Transform* zoom = nullptr;
};

TEST_F(Follow, TheZoomEasesTowardsTheBallAndBack) {
    EXPECT_EQ(zoom->position(), camera->zoomOriginalPosition);
    camera->SetTarget(rack->balls[0]->GetTransform());
    world.Step();
    // A single frame must bring the zoom nearer without any need to arrive; the next 30 frames
    // bring it within 0.01.
    float first = Vec3::Distance(zoom->position(), camera->zoomPosition);
    EXPECT_LT(first, Vec3::Distance(camera->zoomOriginalPosition, camera->zoomPosition));
    world.Step(30);
    EXPECT_LT(Vec3::Distance(zoom->position(), camera->zoomPosition), 0.01f);
    // Back at the slower pace: the spring starts from rest every frame.
    camera->SetTarget(nullptr);
    float away = Vec3::Distance(zoom->position(), camera->zoomOriginalPosition);
    world.Step(60);
    float later = Vec3::Distance(zoom->position(), camera->zoomOriginalPosition);
    // Both bounds matter: after 60 frames the way back must be clearly under way, yet 30 percent
    // or more must remain. The way in was almost complete after 30 frames.
    EXPECT_LT(later, away * 0.6f);
    EXPECT_GT(later, away * 0.3f);
    world.Step(600);
    EXPECT_LT(Vec3::Distance(zoom->position(), camera->zoomOriginalPosition), 0.01f);
    camera->SetTarget(rack->balls[0]->GetTransform());
    world.Step(5);
    // Reset jumps straight to the original position, with no frame in between, even while a target
    // is set.
    camera->Reset();
    EXPECT_EQ(zoom->position(), camera->zoomOriginalPosition);
}

TEST_F(Follow, ZoomAndRollStandStillWhileTheGameIsFrozen) {
    camera->SetTarget(rack->balls[0]->GetTransform());
    camera->RotateCamera(1);
    world.Step(3);
    // The rack steers the time scale towards its own target, so that target must be 0 as well or
    // the game would start running again.
    rack->targetTimeScale = 0;
    rack->timeScaleTime = 2;
    engine::Time::SetTimeScale(0);
    world.Step();
    Vec3 position = zoom->position();
    engine::Quat rotation = zoom->rotation();
    // Both goals are reversed during the freeze, so any movement that ignores it would show in the
    // 30 frames that follow.
    camera->SetTarget(nullptr);
    camera->RotateCamera(-1);
    world.Step(30);
    EXPECT_EQ(zoom->position(), position);
    EXPECT_EQ(zoom->rotation(), rotation);
    rack->targetTimeScale = 1;
    world.Step(30);
    EXPECT_NE(zoom->position(), position);
    EXPECT_LT(zoom->rotation().z, 0.0f) << "rolls the other way once the game runs again";
}

TEST_F(Follow, TheRollKeepsItsPaceInSlowMotion) {
    camera->RotateCamera(1);
    world.Step(3);
    float normal = zoom->rotation().z;
    // Turned back to rest so that both measurements cover three frames from the same start.
    zoom->SetRotation({});
    rack->targetTimeScale = 0.15f;
    rack->timeScaleTime = 2;
    world.Step(60);  // the smoothed frame time settles
    ASSERT_FLOAT_EQ(engine::Time::timeScale(), 0.15f);
    // The roll went on while the frame time settled, so it is turned back once more before the
    // second measurement.
    zoom->SetRotation({});
    world.Step(3);
    EXPECT_NEAR(zoom->rotation().z, normal, 0.01f);
    // Without this check, a camera that never rolls would pass the comparison above.
    EXPECT_GT(normal, 0.0f);
}

TEST_F(Camera, AShakePlaysAndEndsBackAtRest) {
    ASSERT_NE(camera->shake, nullptr);
    camera->Shake();
    EXPECT_TRUE(camera->shake->isPlaying());
    world.Step(3);
    // Checked a few frames in, because a shake that never moves the camera would also end at rest.
    EXPECT_NE(camera->shakeTransform->localPosition(), (Vec3{}));
    world.StepUntil([&] { return !camera->shake->isPlaying(); }, 120);
    EXPECT_EQ(camera->shakeTransform->localPosition(), (Vec3{}));
}

}  // namespace
}  // namespace pellark::test
