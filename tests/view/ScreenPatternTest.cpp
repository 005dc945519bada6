/*
 * Loads a screen panel from JSON through a controller's routine and checks how its widgets bind,
 * where it lands under the canvas, when it hides and how its events are wired. The fixture writes
 * the panels into a folder of its own and makes that the only resource root, so a path such as
 * UI/Test/Panel_Test leads to a file written moments before. Loading and destruction move on only
 * as a test steps the world, a sixtieth of a second at a time. The controller on the host object
 * holds the presenter, and its loaded flag tells the fixture when to stop stepping.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList2D.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UISystem.h"
#include "view/ButtonViewPresenter.h"
#include "view/ImageViewPresenter.h"
#include "view/LabelViewPresenter.h"
#include "view/ScreenLoader.h"
#include "view/ScreenViewPresenter.h"
#include "view/ScreenWiring.h"

using namespace engine;
using namespace pellark;

namespace {

// A screen as later screens are written: widgets bound by path, by name, one optional, one list.
struct TestScreenViewPresenter : ScreenViewPresenter {
    ButtonViewPresenter* OkButton = nullptr;
    LabelViewPresenter* TitleText = nullptr;
    ImageViewPresenter* LogoImage = nullptr;
    std::vector<ImageViewPresenter*> DotImages;

    // The widget table has no entry for DotImages, so the list is bound here, after the base class
    // has read the component.
    void Read(const Json& j, LoadContext& ctx) override {
        ScreenViewPresenter::Read(j, ctx);
        BindList(j, ctx, "DotImages", DotImages);
    }

protected:
    // OkButton gets its path from the panel's JSON, while TitleText is not mentioned there and has
    // to be found by its object's name. The false marks LogoImage as optional: the panel has no
    // such object, and the load still succeeds with the pointer null.
    std::vector<WidgetSlot> Widgets() override {
        return {PELLARK_WIDGET(OkButton), PELLARK_WIDGET(TitleText),
                PELLARK_WIDGET(LogoImage, WidgetShow::WithScreen, false)};
    }
};
// A test type of this executable's own, registered as it starts.
[[maybe_unused]] const bool kTestScreenViewPresenterRegistered = ENGINE_COMPONENT_TYPE(TestScreenViewPresenter);

struct TestScreenController : Component {
    std::string path = "UI/Test/Panel_Test";
    ScreenLoader::Place place = ScreenLoader::Place::OnTop;
    TestScreenViewPresenter* _presenter = nullptr;
    ScreenWiring _wiring;
    bool loaded = false;
    int oks = 0;

    // The presenter stays null when the panel is missing or of another type, hence the check
    // before wiring. The loaded flag is set either way, so a failed load also ends the wait in the
    // fixture's Load.
    Routine LoadAssets() {
        co_await ScreenLoader::Load(*this, path, _presenter, place);
        if (_presenter) _wiring.Connect(_presenter->OkButton, this, &TestScreenController::Ok);
        loaded = true;
    }
    // Handlers are disconnected first, then the pointer is dropped. The panel object itself is not
    // destroyed here, which lets a test press its button again afterwards.
    void UnloadAssets() {
        _wiring.DisconnectAll();
        _presenter = nullptr;
    }
    void Ok(const void*, const EventArgs&) { ++oks; }
};

const char* kPanel = R"({"name":"Panel_Test","components":[
    {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
    {"type":"TestScreenViewPresenter","OkButton":"Buttons/Ok","DotImages":["Dots/D1","Dots/D2"]}],
  "children":[
    {"name":"Buttons","children":[{"name":"Ok","components":[
        {"type":"RectTransform","anchors":[0,0],"pivot":[0,0],"size":[100,100]},{"type":"CanvasGroup"},{"type":"Image"},
        {"type":"Button","onClick":[{"message":"OnButtonClicked"}]},{"type":"ButtonViewPresenter"}]}]},
    {"name":"Header","children":[{"name":"TitleText","components":[{"type":"CanvasGroup"},{"type":"Label","text":"Title"},{"type":"LabelViewPresenter"}]}]},
    {"name":"Dots","children":[
        {"name":"D1","components":[{"type":"CanvasGroup"},{"type":"Image"},{"type":"ImageViewPresenter"}]},
        {"name":"D2","components":[{"type":"CanvasGroup"},{"type":"Image"},{"type":"ImageViewPresenter"}]}]}]})";

class ScreenPatternTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's files.
        dir = std::filesystem::temp_directory_path() / ("pellark-screens-" + std::to_string(getpid()));
        std::filesystem::create_directories(dir / "UI/Test");
        // The stream is a temporary, so the text is flushed and the file closed at the end of the
        // statement, before anything loads it.
        std::ofstream(dir / "UI/Test/Panel_Test.json") << kPanel;
        std::ofstream(dir / "UI/Test/Panel_Plain.json") << R"({"name":"Plain","components":[{"type":"RectTransform"},{"type":"Image"}]})";
        oldRoots = Resources::roots();
        Resources::SetRoots({dir});
        Resources::Clear();
        Screen::SetSize(640, 960);
        Input::Reset();
        Input::SetSource(&input);
        world.scenes().CreateScene("Test");
        host = GameObject::Create("Host");
        controller = host->AddComponent<TestScreenController>();
    }
    void TearDown() override {
        // The source points at a member of this fixture and has to be let go before the fixture is
        // destroyed.
        Input::SetSource(nullptr);
        Resources::SetRoots(oldRoots);
        Resources::Clear();
        std::filesystem::remove_all(dir);
    }
    // The child named Existing takes sibling index 0, which tells the two places apart: a panel on
    // top lands at 1, while one behind takes 0 and pushes Existing to 1.
    GameObject* MakeCanvas() {
        GameObject* c = GameObject::Create("Canvas");
        c->transform().SetParent(&host->transform(), false);
        c->AddComponent<Canvas>();
        GameObject::Create("Existing")->transform().SetParent(&c->transform(), false);
        return c;
    }
    // Steps at most five frames and stops once loaded is set, so the flag has to be false on
    // entry. A failed ASSERT_TRUE returns from this helper only; the calling test carries on.
    void Load() {
        controller->StartRoutine(controller->LoadAssets());
        for (int i = 0; i < 5 && !controller->loaded; ++i) Step();
        ASSERT_TRUE(controller->loaded);
    }
    void Step() { world.Step(1 / 60.0f); }

    std::filesystem::path dir;
    std::vector<std::filesystem::path> oldRoots;
    World world;
    ScriptedInput input;
    GameObject* host = nullptr;
    TestScreenController* controller = nullptr;
};

TEST_F(ScreenPatternTest, APanelLoadsInALaterFrameUnderTheCanvasOnTopAndHidesWhenItStarts) {
    GameObject* canvas = MakeCanvas();
    controller->StartRoutine(controller->LoadAssets());
    EXPECT_FALSE(controller->loaded);
    Step();
    ASSERT_TRUE(controller->loaded);
    TestScreenViewPresenter* p = controller->_presenter;
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->transform().parent(), &canvas->transform());
    EXPECT_EQ(p->transform().GetSiblingIndex(), 1);
    // Started in the next frame, the presenter hides the screen.
    EXPECT_TRUE(p->IsVisible());
    Step();
    EXPECT_FALSE(p->IsVisible());
    // Hiding reaches the widgets too: the button's own CanvasGroup drops to alpha 0.
    EXPECT_EQ(p->OkButton->gameObject().GetComponent<CanvasGroup>()->alpha, 0);
}

TEST_F(ScreenPatternTest, WidgetsBindByPathByNameAndOptionalOnesStayEmpty) {
    MakeCanvas();
    Load();
    TestScreenViewPresenter* p = controller->_presenter;
    ASSERT_NE(p->OkButton, nullptr);
    EXPECT_EQ(p->OkButton->GetName(), "Ok");
    ASSERT_NE(p->TitleText, nullptr);
    EXPECT_EQ(p->TitleText->GetText(), "Title");
    EXPECT_EQ(p->LogoImage, nullptr);
    ASSERT_EQ(p->DotImages.size(), 2u);
    EXPECT_EQ(p->DotImages[1]->GetName(), "D2");
    // Showing with an optional widget missing touches only those present.
    p->Show(true);
    EXPECT_EQ(p->TitleText->gameObject().GetComponent<CanvasGroup>()->alpha, 1);
}

TEST_F(ScreenPatternTest, ScreensThatAskToGoBehindBecomeTheFirstSibling) {
    GameObject* canvas = MakeCanvas();
    controller->place = ScreenLoader::Place::Behind;
    Load();
    EXPECT_EQ(controller->_presenter->transform().GetSiblingIndex(), 0);
    EXPECT_EQ(canvas->transform().GetChild(1)->gameObject().name(), "Existing");
}

TEST_F(ScreenPatternTest, AMissingPanelOrOneOfAnotherTypeLeavesNoScreen) {
    GameObject* canvas = MakeCanvas();
    controller->path = "UI/Test/Panel_Missing";
    Load();
    EXPECT_EQ(controller->_presenter, nullptr);
    EXPECT_EQ(canvas->transform().childCount(), 1);

    // With the flag still true from the first load, the helper would not step a single frame and
    // its assertion would pass at once.
    controller->loaded = false;
    controller->path = "UI/Test/Panel_Plain";
    Load();
    EXPECT_EQ(controller->_presenter, nullptr);
    // The helper stops as soon as loaded is set, so the removal gets one more frame before the
    // children are counted.
    Step();
    EXPECT_EQ(canvas->transform().childCount(), 1) << "the unusable copy is removed";
    controller->UnloadAssets();
}

TEST_F(ScreenPatternTest, WithoutACanvasChildOneIsMadeSoThePanelIsDrawn) {
    Load();
    Transform* canvas = host->transform().Find("Canvas");
    ASSERT_NE(canvas, nullptr);
    EXPECT_NE(canvas->gameObject().GetComponent<Canvas>(), nullptr);
    // No frame runs between this call and the drawing, so the hide that comes with the presenter's
    // start cannot undo it.
    controller->_presenter->Show(true);
    DrawList2D drawn;
    world.GetSystem<UISystem>().DrawTo(drawn);
    EXPECT_FALSE(drawn.commands().empty());
}

TEST_F(ScreenPatternTest, WiringReachesTheHandlersUntilItIsUndone) {
    MakeCanvas();
    Load();
    // Kept in a local because UnloadAssets clears the controller's pointer, while the button is
    // needed for a second press.
    TestScreenViewPresenter* p = controller->_presenter;
    p->OkButton->OnButtonClicked();
    EXPECT_EQ(controller->oks, 1);
    controller->UnloadAssets();
    p->OkButton->OnButtonClicked();
    EXPECT_EQ(controller->oks, 1);
    EXPECT_EQ(controller->_presenter, nullptr);
}

struct Source : Component {};

TEST_F(ScreenPatternTest, WiringLeavesSourcesThatAreGoneAlone) {
    // A notification whose owner is destroyed while it lives on (as an application-wide one may).
    Notification<> outliving;
    GameObject* owner = GameObject::Create("Owner");
    Source* source = owner->AddComponent<Source>();
    ScreenWiring wiring;
    wiring.Connect(*source, outliving, controller, &TestScreenController::Ok);
    // Same notification and handler as above, but with a source on the host, which outlives the
    // owner. The count of 2 falls to 1 when only this connection is taken back.
    wiring.Connect(*host->GetComponent<TestScreenController>(), outliving, controller, &TestScreenController::Ok);
    EXPECT_EQ(outliving.count(), 2u);
    GameObject::Destroy(owner);
    Step();
    wiring.DisconnectAll();
    EXPECT_EQ(outliving.count(), 1u) << "only the connection whose source still exists is taken back";
    EXPECT_EQ(wiring.count(), 0u);
}

}  // namespace
