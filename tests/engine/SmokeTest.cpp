/*
 * Boots the test world and expects the GameEngine object after two steps.
 */
#include <gtest/gtest.h>

#include "TestWorld.h"
#include "engine/core/GameObject.h"

TEST(StartupScene, BootsWithGameEngine) {
    pellark::test::TestWorld w;
    ASSERT_TRUE(w.Boot());
    w.Step(2);
    EXPECT_NE(engine::GameObject::Find("GameEngine"), nullptr);
}
