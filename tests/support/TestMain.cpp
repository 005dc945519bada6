// The tests' own main: the game's component types are registered before any test builds a scene, as
// the game's main does at start-up.
#include <gtest/gtest.h>

#include "main/ComponentTypes.h"

int main(int argc, char** argv) {
    pellark::RegisterComponentTypes();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
