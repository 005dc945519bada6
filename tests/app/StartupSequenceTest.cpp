#include <gtest/gtest.h>

#include "TestWorld.h"
#include "app/ScoreManager.h"
#include "persist/SaveLoadManager.h"
#include "platform/CloudKeyValueStore.h"

using pellark::SaveLoadManager;
using pellark::ScoreManager;
using pellark::test::TestWorld;

// The cloud's numbers are laid over the saved totals, so the save file must have been read first: the
// other way round, the file's older count would undo the cloud's.
TEST(StartupSequence, TheCloudsTotalsAreLaidOverTheSaveFilesOnes) {
    pellark::test::TempDir data;
    const TestWorld::Config iPhone{.platform = engine::RuntimePlatform::IPhonePlayer, .dataDir = data.path()};
    {
        // The first start on iOS has moved the old preference-held totals in already.
        TestWorld w(iPhone);
        ASSERT_TRUE(w.Boot());
        w.Step();
        SaveLoadManager::instance()->gameData.stats = {120, 10, 500};
        SaveLoadManager::instance()->SaveData("");
    }
    auto store = std::make_unique<platform::MemoryCloudKeyValueStore>();
    store->values["GamesPlayed"] = 37;
    store->values["HighScore"] = 400;
    platform::ScopedService<platform::CloudKeyValueStore> installed(std::move(store));
    TestWorld w(iPhone);
    ASSERT_TRUE(w.Boot());
    w.Step();
    EXPECT_EQ(ScoreManager::GetTickets(), 120);
    EXPECT_EQ(ScoreManager::GetGamesPlayed(), 37);
    EXPECT_EQ(ScoreManager::GetHighScore(), 500);
}
