/*
 * Feeds object trees in JSON to the loader and checks the warnings that come back: one exact
 * message for each slip, and silence for the data that ships. A tree goes in through a Prefab and
 * Instantiate, or through a LoadContext whose Build is followed by Finish, while a Warnings object
 * gathers the log lines. Warnings hears only what is logged during its life, so where it is built
 * relative to the world decides what counts. The slips are planted in small hand-made trees and in
 * edited copies of real files.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "TestWorld.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"
#include "pellark/AssetPaths.h"
#include "view/ButtonViewPresenter.h"

using namespace engine;
using namespace pellark;
using pellark::test::TestWorld;

namespace {

// Collects what is said about the game's data while it lives: the loader, resources, pictures, sounds,
// animations and native messages (not the network, whose answers are no data of ours).
class Warnings {
public:
    // The callback holds this, so the object has to stay where it was built for as long as the
    // sink lives.
    Warnings()
        : sink_([this](const LogRecord& r) {
              // Areas are compared as whole strings, so a record from another area is dropped
              // however severe it is.
              static const std::string_view kDataAreas[] = {"scene", "resources", "render", "anim", "audio", "native"};
              bool data = std::find(std::begin(kDataAreas), std::end(kDataAreas), r.area) != std::end(kDataAreas);
              // The text is copied into a string of its own, so a line can be read after the
              // record is gone.
              if (r.level >= LogLevel::Warning && data) lines_.emplace_back(r.message);
          }) {}
    const std::vector<std::string>& lines() const { return lines_; }
    std::string Joined() const {
        std::string out;
        for (const auto& l : lines_) out += l + "\n";
        return out;
    }

private:
    std::vector<std::string> lines_;
    // Declared after lines_, so it is built after the vector its callback appends to and destroyed
    // before it. Swapping the two members would let a late record reach a dead vector.
    ScopedLogSink sink_;
};

// A component of the kind scenes carry: a tuning value, a count, an object and a widget reference.
struct Probe : Component {
    // This default and the 3 below are what the wrong-kind test expects to find untouched.
    float speed = 1;
    int count = 3;
    GameObject* target = nullptr;
    ButtonViewPresenter* button = nullptr;
    void Read(const Json& j, LoadContext& ctx) override {
        ReadField(j, "speed", speed);
        ReadField(j, "count", count);
        // Both references are given as the name of an object, but button also needs a component on
        // that object, so "Child" satisfies target and draws a warning for button.
        ctx.Ref(j, "target", target);
        ctx.Ref(j, "button", button);
    }
};
// A test type of this executable's own, registered as it starts.
[[maybe_unused]] const bool kProbeRegistered = ENGINE_COMPONENT_TYPE(Probe);

// The pieces are pasted in as raw text: probeFields follows "type":"Probe" and must begin with a
// comma, rootFields precedes "components" and must end with one. So ,"speed":2 gives
// {"type":"Probe","speed":2}. The child named "Child" is there for references to find.
Json Tree(const std::string& probeFields, const std::string& rootFields = "") {
    return Json::parse(R"({"name":"Root",)" + rootFields + R"("components":[{"type":"Probe")" + probeFields +
                       R"(}],"children":[{"name":"Child"}]})");
}

// Listening starts after the world and its scene are up, so only the prefab and its instantiation
// can add lines. The result is copied out before the locals are destroyed.
std::vector<std::string> BuildAndListWarnings(const Json& tree, const std::string& source) {
    TestWorld world;
    world.world().scenes().CreateScene("Test");
    Warnings warnings;
    Prefab prefab(tree, source);
    GameObject::Instantiate(prefab, nullptr);
    return warnings.lines();
}

struct DiagnosticCase {
    const char* name;
    const char* what;
    Json tree;
    // Holds only the end of the message; the test puts the file and object name in front.
    const char* expected;  // "" = nothing to say
};

class LoaderDiagnostics : public ::testing::TestWithParam<DiagnosticCase> {};

TEST_P(LoaderDiagnostics, NameTheFileTheObjectAndTheField) {
    const DiagnosticCase& c = GetParam();
    std::vector<std::string> warnings = BuildAndListWarnings(c.tree, "Panel_Probe.json");
    if (std::string(c.expected).empty()) {
        EXPECT_TRUE(warnings.empty()) << c.what << ": " << (warnings.empty() ? "" : warnings[0]);
        return;
    }
    // Exactly one warning: a slip reported twice fails as well, and the assert stops the test
    // before it would index an empty list.
    ASSERT_EQ(warnings.size(), 1u) << c.what;
    // The object named is the one that carries the faulty data, "Root", even where the message
    // also mentions "Child".
    EXPECT_EQ(warnings[0], std::string("Panel_Probe.json: \"Root\": ") + c.expected) << c.what;
}

// 1e12 is a valid JSON number but lies beyond the int limit of 2147483647, so it counts as the
// wrong kind just as text does.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoaderDiagnostics,
    ::testing::Values(
        DiagnosticCase{"Clean", "clean data", Tree(R"(,"speed":2,"count":4,"target":"Child")"), ""},
        DiagnosticCase{"MisspeltField", "a misspelt field", Tree(R"(,"sped":2)"), "Probe has no field \"sped\""},
        DiagnosticCase{"TextForANumber", "text for a number", Tree(R"(,"count":"abc")"),
                       "Probe: field \"count\" has a value of the wrong kind"},
        DiagnosticCase{"CountBeyondInt", "a count beyond int", Tree(R"(,"count":1e12)"),
                       "Probe: field \"count\" has a value of the wrong kind"},
        DiagnosticCase{"PathToNothing", "a path to nothing", Tree(R"(,"target":"Nope")"),
                       "field \"target\" names \"Nope\", which is not there"},
        DiagnosticCase{"ObjectWithoutTheComponent", "an object without the wanted component", Tree(R"(,"button":"Child")"),
                       "field \"button\" wants a ButtonViewPresenter on \"Child\", which has none"},
        DiagnosticCase{"MisspeltObjectField", "a misspelt object field", Tree("", R"("postion":[0,0,0],)"), "unknown field \"postion\""},
        DiagnosticCase{"UnknownType", "a type that does not exist",
                       Json::parse(R"({"name":"Root","components":[{"type":"NoSuchThing"}]})"),
                       "unknown component type \"NoSuchThing\""}),
    [](const ::testing::TestParamInfo<DiagnosticCase>& info) { return std::string(info.param.name); });

// Both fields are bad, so two warnings are due, and the object must still be built with count 3
// and speed 1.
TEST(LoaderDiagnostics, AValueOfTheWrongKindLeavesTheDefault) {
    TestWorld world;
    world.world().scenes().CreateScene("Test");
    Warnings warnings;
    Prefab prefab(Tree(R"(,"count":1e12,"speed":"fast")"), "Panel_Probe.json");
    GameObject* root = GameObject::Instantiate(prefab, nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->GetComponent<Probe>()->count, 3);
    EXPECT_EQ(root->GetComponent<Probe>()->speed, 1);
    EXPECT_EQ(warnings.lines().size(), 2u);
}

Json ReadAsset(const std::string& relative) {
    std::ifstream in(std::filesystem::path(build::ASSET_DIR) / relative);
    return Json::parse(in);
}

// The two slips a review found silent: a renamed widget object and a misspelt table field.
TEST(ShippedDataSlips, ARenamedPauseTitleIsReportedWithThePanelFile) {
    Json panel = ReadAsset("UI/Classic/Panel_Pause.json");
    std::string text = panel.dump();
    size_t at = text.find("\"TitleImage\"");
    ASSERT_NE(at, std::string::npos);
    // 12 is the length of the name with its two quotes. Searching with the closing quote keeps a
    // longer name from matching, and only the first occurrence changes.
    text.replace(at, 12, "\"TitleImage2\"");
    std::vector<std::string> warnings = BuildAndListWarnings(Json::parse(text), "UI/Classic/Panel_Pause.json");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("UI/Classic/Panel_Pause.json"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find("the panel has no widget \"TitleImage\""), std::string::npos) << warnings[0];
}

TEST(ShippedDataSlips, AMisspeltRackSizeInTheTableSceneIsReported) {
    std::ifstream in(std::filesystem::path(build::ASSET_DIR) / "scenes/Game.json");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    size_t at = text.find("\"numBalls\"");
    ASSERT_NE(at, std::string::npos);
    // 10 covers the eight letters and both quotes; the value after the key stays as it was.
    text.replace(at, 10, "\"numBals\"");
    TestWorld world;
    Scene* scene = world.world().scenes().CreateScene("Game");
    Warnings warnings;
    LoadContext ctx(*scene, false, "scenes/Game.json");
    ctx.Build(Json::parse(text)["objects"], nullptr);
    // Warnings are counted only after Finish, so both stages of the load are covered.
    ctx.Finish();
    ASSERT_EQ(warnings.lines().size(), 1u) << warnings.Joined();
    EXPECT_NE(warnings.lines()[0].find("scenes/Game.json"), std::string::npos);
    EXPECT_NE(warnings.lines()[0].find("has no field \"numBals\""), std::string::npos);
}

// Everything shipped loads without a word: the start-up scene, the front end and its panels, the
// in-game screens and the table, then every prefab and panel file on its own.
TEST(ShippedData, EverySceneAndPanelLoadsWithoutAWarning) {
    // Built before both worlds and outlives them, so start-up and teardown are listened to as
    // well.
    Warnings warnings;
    {
        TestWorld world;
        ASSERT_TRUE(world.Boot());
        ASSERT_TRUE(world.StepUntil([] { return GameStateManager::GetGameState() == GAME_STATE::FE; }));
        LoadManager::instance->LoadGame();
        ASSERT_TRUE(world.StepUntil([] { return GameStateManager::GetGameState() == GAME_STATE::GAME; }));
        world.Step(10);
    }
    int trees = 0;
    {
        TestWorld world;
        world.world().scenes().CreateScene("Shelf");
        const std::filesystem::path root = build::ASSET_DIR;
        // Only the direct parent folder is compared, so a JSON file deeper inside one of the two
        // skipped folders would still be loaded as a tree.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            // Scenes load above; GameData holds documents, not object trees.
            if (entry.path().extension() != ".json" || entry.path().parent_path() == root / "scenes" ||
                entry.path().parent_path() == root / "GameData")
                continue;
            // Resources are named relative to the root without extension:
            // UI/Classic/Panel_Pause.json becomes UI/Classic/Panel_Pause.
            std::string path = std::filesystem::relative(entry.path(), root).replace_extension().string();
            auto prefab = Resources::Load<Prefab>(path);
            ASSERT_NE(prefab, nullptr) << path;
            EXPECT_NE(GameObject::Instantiate(*prefab, nullptr), nullptr) << path;
            ++trees;
        }
    }
    // Without a minimum, an empty asset folder would pass for lack of anything to warn about.
    EXPECT_GT(trees, 20);
    EXPECT_TRUE(warnings.lines().empty()) << warnings.Joined();
}

}  // namespace
