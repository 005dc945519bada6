// Every caption the game ships fits its rectangle on the screen shapes the game meets: a text wider
// than its label spills over its neighbours or is cut by the mask around it ("Games Playec").
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "TestWorld.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/core/Prefab.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Font.h"
#include "engine/ui/Label.h"
#include "engine/ui/UISystem.h"

namespace pellark::test {
namespace {

struct Shape {
    int width, height;
};
constexpr Shape kShapes[] = {{640, 960}, {540, 1200}, {1080, 1920}};

// The panels under UI/, as resource paths (no extension), from every resource root.
std::vector<std::string> ShippedPanels() {
    std::vector<std::string> panels;
    for (const std::filesystem::path& root : engine::Resources::roots()) {
        std::filesystem::path ui = root / "UI";
        if (!std::filesystem::is_directory(ui)) continue;
        for (const auto& e : std::filesystem::recursive_directory_iterator(ui)) {
            if (e.path().extension() != ".json") continue;
            std::string path = std::filesystem::relative(e.path(), root).replace_extension().generic_string();
            if (std::find(panels.begin(), panels.end(), path) == panels.end()) panels.push_back(path);
        }
    }
    return panels;
}

std::string PathOf(const engine::GameObject& o) {
    std::string path = o.name();
    for (const engine::Transform* t = o.transform().parent(); t; t = t->parent()) path = t->gameObject().name() + "/" + path;
    return path;
}

// Names every label under `root` whose text, drawn at its size on this screen, is wider than its
// rectangle.
std::vector<std::string> ClippedLabels(engine::GameObject& root) {
    std::vector<std::string> clipped;
    for (engine::Label* label : root.GetComponentsInChildren<engine::Label>(true)) {
        if (label->text.empty()) continue;
        engine::Rect r;
        if (!engine::UISystem::ScreenRect(label->gameObject(), r)) continue;
        auto* canvas = label->gameObject().GetComponentInParent<engine::Canvas>();
        float scale = canvas ? canvas->scaleFactor() : 1;
        float needed = engine::Font::MeasureWidth(label->text, label->fontSize * scale, label->bold);
        if (needed > r.width + 1)
            clipped.push_back(PathOf(label->gameObject()) + " \"" + label->text + "\": " + std::to_string(needed) +
                              " px of text in " + std::to_string(r.width) + " px");
    }
    return clipped;
}

class CaptionFitTest : public ::testing::TestWithParam<Shape> {
protected:
    std::unique_ptr<TestWorld> MakeWorld() {
        TestWorld::Config config;
        config.width = GetParam().width;
        config.height = GetParam().height;
        return std::make_unique<TestWorld>(config);
    }
};

TEST_P(CaptionFitTest, EveryPanelsCaptionsFit) {
    auto world = MakeWorld();
    engine::Scene* scene = world->world().scenes().CreateScene("Panels");
    std::vector<std::string> panels = ShippedPanels();
    ASSERT_GE(panels.size(), 10u) << "the panels were not found under the resource roots";
    for (const std::string& path : panels) {
        SCOPED_TRACE(path);
        auto prefab = engine::Resources::Load<engine::Prefab>(path);
        ASSERT_NE(prefab, nullptr);
        engine::GameObject* canvas = engine::GameObject::Create("Canvas", scene);
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* panel = engine::GameObject::Instantiate(*prefab, &canvas->transform());
        ASSERT_NE(panel, nullptr);
        world->Step();
        for (const std::string& c : ClippedLabels(*panel)) ADD_FAILURE() << c;
        engine::GameObject::Destroy(canvas);
        world->Step();
    }
}

// The front end's own scene (information overlay) and the start-up scene (loading screen) carry
// captions of their own.
TEST_P(CaptionFitTest, TheFrontEndAndLoadingScreenCaptionsFit) {
    auto world = MakeWorld();
    ASSERT_TRUE(world->Boot());
    ASSERT_TRUE(world->StepUntil([] { return GameStateManager::GetGameState() == GAME_STATE::FE; }, 600));
    world->Step(2);
    int roots = 0;
    for (const char* name : {"FE", "LoadingScreen", "GameEngine"}) {
        engine::GameObject* root = engine::GameObject::Find(name);
        if (!root) continue;
        ++roots;
        for (const std::string& c : ClippedLabels(*root)) ADD_FAILURE() << c;
    }
    EXPECT_GT(roots, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, CaptionFitTest, ::testing::ValuesIn(kShapes),
                         [](const ::testing::TestParamInfo<Shape>& i) {
                             return std::to_string(i.param.width) + "x" + std::to_string(i.param.height);
                         });

}  // namespace
}  // namespace pellark::test
