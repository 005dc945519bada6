#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "WindowTest.h"
#include "app/LoadManager.h"
#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UISystem.h"
#include "prizes/PrizesPrizesController.h"
#include "prizes/PrizesListCellController.h"
#include "prizes/PrizesListCellViewPresenter.h"
#include "ui/FE.h"

using namespace pellark;

namespace {

using pellark::test::State;

// Nothing a player must read is smaller than this on the smallest-scaled phone the game is laid out
// for: 540 x 1200 shows the 640 x 960 layout at 0.84 of its size.
constexpr float kFloorPx = 14;
// Digits of the game's font stand 0.73 of its size: how tall a 14 px label's digits are.
constexpr float kDigitHeightPerPx = 0.73f;

class LegibilityTest : public pellark::test::WindowTest {
protected:
    void SetUp() override {
        Options o;
        o.width = 540;
        o.height = 1200;
        std::string error;
        if (!Open(o, error)) GTEST_SKIP() << "no window here: " << error;
        ASSERT_TRUE(FramesUntil([] { return !LoadManager::instance->isLoading && State() == GAME_STATE::FE; }));
    }

    // The pixel size each text of the screen is drawn at, as the frame draws it.
    std::map<std::string, float> TextSizes() {
        engine::DrawList2D list;
        engine::World::Current().GetSystem<engine::UISystem>().DrawTo(list);
        std::map<std::string, float> sizes;
        for (const engine::DrawCommand2D& c : list.commands())
            if (c.kind == engine::DrawCommand2D::Kind::Text && c.color.a > 0) sizes[c.text] = c.fontSize;
        return sizes;
    }

    // How many pixel rows of a scoreboard digit are lit on screen: the glowing yellow of its glyph,
    // looked for only inside the digit's own quad.
    int DigitRows(const engine::GameObject& digit, const engine::Camera& camera) {
        auto* sprite = digit.GetComponent<engine::SpriteRenderer>();
        if (!sprite) return -1;
        const engine::Transform& t = digit.transform();
        const float hw = sprite->size.x / 2, hh = sprite->size.y / 2;
        float x0 = 1e9f, x1 = -1e9f, y0 = 1e9f, y1 = -1e9f;
        for (engine::Vec3 corner : {engine::Vec3{-hw, -hh, 0}, engine::Vec3{hw, -hh, 0}, engine::Vec3{-hw, hh, 0},
                                    engine::Vec3{hw, hh, 0}}) {
            engine::Vec3 s = camera.WorldToScreenPoint(t.TransformPoint(corner));
            x0 = std::min(x0, s.x), x1 = std::max(x1, s.x), y0 = std::min(y0, s.y), y1 = std::max(y1, s.y);
        }
        int w = 0, h = 0;
        loop->Frame(1.0f / 60);
        std::vector<uint8_t> px = loop->renderer().ReadPixels(w, h);
        loop->Present();
        int first = -1, last = -1;
        for (int y = std::max(0, static_cast<int>(y0)); y <= std::min(h - 1, static_cast<int>(y1)); ++y)
            for (int x = std::max(0, static_cast<int>(x0)); x <= std::min(w - 1, static_cast<int>(x1)); ++x) {
                const uint8_t* p = &px[(static_cast<size_t>(h - 1 - y) * static_cast<size_t>(w) + x) * 4];
                if (p[0] > 200 && p[1] > 140 && p[2] < 200) {
                    first = first < 0 ? y : std::min(first, y);
                    last = std::max(last, y);
                    break;
                }
            }
        return first < 0 ? 0 : last - first + 1;
    }
};

TEST_F(LegibilityTest, ListNamesAndTheScoreboardAreAtLeast14PixelsAt540x1200) {
    ScoreManager::SetGamesPlayed(120);  // locked and owned prizes both
    FE* fe = engine::GameObject::FindComponent<FE>("FE");
    ASSERT_NE(fe, nullptr);
    fe->LoadPrizesPrizes();
    ASSERT_TRUE(FramesUntil([] { return !LoadManager::instance->isLoading; }));
    Frame(10);
    std::map<std::string, float> sizes = TextSizes();
    PrizesPrizesController* list = fe->prizesPrizes();
    ASSERT_NE(list, nullptr);
    int named = 0;
    for (PrizesListCellController* cell : list->listCells()) {
        LabelViewPresenter* name = cell->viewPresenter()->NameText;
        // Cells scrolled out of the list's view are not drawn.
        if (!name || !sizes.count(name->GetText())) continue;
        SCOPED_TRACE(name->GetText());
        EXPECT_GE(sizes[name->GetText()], kFloorPx);
        ++named;
    }
    EXPECT_GE(named, 7) << "the names of the cells in view are drawn";

    fe->Back();
    Frame(5);
    LoadManager::instance->LoadGame();
    ASSERT_TRUE(FramesUntil([] { return !LoadManager::instance->isLoading && State() == GAME_STATE::GAME; }));
    Frame(30);
    sizes = TextSizes();
    for (const char* caption : {"SCORE", "MULTI x", "BALLS"}) {
        SCOPED_TRACE(caption);
        ASSERT_EQ(sizes.count(caption), 1u) << "the caption is drawn";
        EXPECT_GE(sizes[caption], kFloorPx);
    }

    auto* camera = engine::GameObject::FindComponent<engine::Camera>("Main Camera");
    engine::GameObject* board = engine::GameObject::Find("Scoreboard");
    ASSERT_NE(camera, nullptr);
    ASSERT_NE(board, nullptr);
    for (const char* digit : {"Score/TenThousandsDigit", "Score/ThousandsDigit", "Score/HundredsDigit",
                              "Score/TensDigit", "Score/OnesPlace", "Multiplier/OnesDigit", "BallsLeft/OnesDigit"}) {
        SCOPED_TRACE(digit);
        engine::Transform* t = board->transform().Find(digit);
        ASSERT_NE(t, nullptr);
        EXPECT_GE(DigitRows(t->gameObject(), *camera), kFloorPx * kDigitHeightPerPx);
    }
}

}  // namespace
