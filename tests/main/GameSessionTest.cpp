#include <gtest/gtest.h>

#include "TestWorld.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "app/LoadingController.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/DrawList2D.h"

namespace pellark::test {
namespace {

// Writes down, frame by frame, whether the frame's widgets are listed for drawing.
class DrawProbe : public engine::Component {
public:
    std::vector<bool> drawn;
    void Update() override { drawn.push_back(engine::DrawList2D::drawn()); }
};

// The held-back start runs within one frame of the loop with nothing drawn after the frame that began
// it, and the frame it ends on is drawn: the picture shown is the menu. A load with its screen up
// runs a frame at a time again.
TEST(GameSessionRunFrame, AHeldBackStartRunsAtOnceAndItsLastFrameIsDrawn) {
    TestWorld w;
    ASSERT_TRUE(w.Boot());
    // However slow the machine (a sanitizer build takes longer than the half second to load the front
    // end), the start's loading screen stays held back here.
    ASSERT_NE(LoadingController::instance, nullptr);
    LoadingController::instance->HoldBack(3600);
    // As a window's renderer would.
    engine::DrawList2D::SetDrawn(true);
    auto* o = engine::GameObject::Create("Probe", w.world().scenes().CreateScene("Probe"));
    auto* probe = o->AddComponent<DrawProbe>();
    w.world().Awake(*o);

    w.session().RunFrame(GameSession::kFrameTime, 60.0f);
    EXPECT_EQ(GameStateManager::GetGameState(), GAME_STATE::FE);
    EXPECT_FALSE(LoadManager::instance->isLoading);
    ASSERT_GE(probe->drawn.size(), 4u) << "the front end's load takes several frames";
    std::vector<bool> want(probe->drawn.size(), false);
    want.front() = want.back() = true;
    EXPECT_EQ(probe->drawn, want);
    EXPECT_TRUE(engine::DrawList2D::drawn());

    probe->drawn.clear();
    LoadManager::instance->LoadGame();
    w.session().RunFrame(GameSession::kFrameTime, 60.0f);
    EXPECT_EQ(probe->drawn, std::vector<bool>{true});
    engine::DrawList2D::SetDrawn(false);
}

}  // namespace
}  // namespace pellark::test
