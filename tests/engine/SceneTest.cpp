/*
 * Checks loading and unloading of scenes and text assets against small JSON and text files that
 * the fixture writes into a temporary folder and sets as the resource root. Synchronous loads
 * return their result at once, while the asynchronous ones hand back an operation that is finished
 * by the next world step.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "TestWorld.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"
#include "engine/resources/Resources.h"

using namespace engine;

namespace {
// Scenes written into a temporary asset folder, so the test owns its data.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directories(dir.path() / "scenes");
        Write("scenes/Start.json", R"({"objects":[{"name":"GameEngine"}]})");
        Write("scenes/Extra.json", R"({"objects":[{"name":"Table","children":[{"name":"Hole10"}]}]})");
        Resources::SetRoots({dir.path()});
        Resources::Clear();
    }
    void Write(const std::string& rel, const std::string& text) { std::ofstream(dir.path() / rel) << text; }
    // Declared before the world, so it is destroyed after it and the folder outlives the scenes
    // loaded from it.
    pellark::test::TempDir dir;
    World world;
};
}  // namespace

TEST_F(SceneTest, AdditiveLoadAndUnloadHappenOnTheNextFramePoll) {
    ASSERT_NE(world.scenes().LoadScene("Start"), nullptr);
    auto load = world.scenes().LoadSceneAdditiveAsync("Extra");
    EXPECT_FALSE(load->isDone());
    // The request alone creates no objects; they appear during the step that completes it.
    EXPECT_EQ(GameObject::Find("Table"), nullptr);
    world.Step(0.016f);
    EXPECT_TRUE(load->isDone());
    EXPECT_NE(GameObject::Find("Hole10"), nullptr);
    EXPECT_EQ(world.scenes().sceneCount(), 2);

    auto unload = world.scenes().UnloadSceneAsync("Extra");
    world.Step(0.016f);
    EXPECT_TRUE(unload->isDone());
    EXPECT_EQ(GameObject::Find("Table"), nullptr);
    EXPECT_NE(GameObject::Find("GameEngine"), nullptr) << "the start-up scene stays";
    EXPECT_EQ(world.scenes().activeScene()->name(), "Start");
}

TEST_F(SceneTest, MissingOrBrokenSceneFilesLoadNothing) {
    Write("scenes/Broken.json", "{ not json");
    EXPECT_EQ(world.scenes().LoadScene("Nope"), nullptr);
    EXPECT_EQ(world.scenes().LoadScene("Broken"), nullptr);
    auto op = world.scenes().LoadSceneAdditiveAsync("Nope");
    world.Step(0.016f);
    // A failed load still completes, so code waiting on the operation is not left hanging; the
    // scene count of 0 shows that nothing was added.
    EXPECT_TRUE(op->isDone());
    EXPECT_EQ(world.scenes().sceneCount(), 0);
}

TEST_F(SceneTest, ResourcePathsCannotLeaveTheAssetFolders) {
    Write("secret.txt", "x");
    std::filesystem::create_directories(dir.path() / "inner");
    // The root moves down to the inner folder, so secret.txt exists one level above it and the
    // null result is not due to a missing file.
    Resources::SetRoots({dir.path() / "inner"});
    EXPECT_EQ(Resources::Load<TextAsset>("../secret"), nullptr);
    EXPECT_EQ(Resources::Load<TextAsset>("/etc/passwd"), nullptr);
}

TEST_F(SceneTest, AsyncResourceLoadCompletesOnALaterFrame) {
    Write("note.txt", "hello");
    auto req = Resources::LoadAsync<TextAsset>("note");
    EXPECT_FALSE(req->isDone());
    world.Step(0.016f);
    ASSERT_TRUE(req->isDone());
    ASSERT_NE(req->asset, nullptr);
    EXPECT_EQ(req->asset->text(), "hello");
}
