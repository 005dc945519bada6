#include <gtest/gtest.h>

#include <functional>

#include "TestWorld.h"
#include "engine/prefs/Prefs.h"
#include "platform/LocalRecords.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

uintmax_t SizeOr0(const fs::path& file) {
    std::error_code ec;
    uintmax_t n = fs::file_size(file, ec);
    return ec ? 0 : n;
}

// Two hundred games' worth of writes to either store never let its journal grow past a few pages: on a
// nearly full disk the journal must not hold the room the save needs.
TEST(Journals, StaySmallThroughTwoHundredGamesOfWrites) {
    // Sixteen pages and their headers.
    constexpr uintmax_t kMost = 96 * 1024;
    struct Case {
        const char* name;
        const char* file;
        std::function<void(const fs::path&, const std::function<void()>&)> play;
    };
    const Case cases[] = {
        {"preferences", "prefs.sqlite",
         [](const fs::path& file, const std::function<void()>& afterWrite) {
             ASSERT_TRUE(engine::Prefs::Open(file));
             for (int game = 0; game < 200; ++game) {
                 engine::Prefs::SetInt("GameStarts", game);
                 engine::Prefs::SetString("LastSentDailyAnalytics", std::to_string(game) + std::string(200, 'x'));
                 engine::Prefs::SetFloat("Sensitivity", static_cast<float>(game) / 200.0f);
                 afterWrite();
             }
             engine::Prefs::Close();
         }},
        {"records", LocalRecords::FILE_NAME,
         [](const fs::path& file, const std::function<void()>& afterWrite) {
             LocalRecords records(file);
             for (int game = 0; game < 200; ++game) {
                 ASSERT_TRUE(records.PostScore("high", 1000 + game));
                 ASSERT_TRUE(records.PostScore("lifetime", 28800 + 150 * game));
                 ASSERT_TRUE(records.Unlock("achievement-" + std::to_string(game % 40)));
                 afterWrite();
             }
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pellark::test::TempDir dir;
        const fs::path file = dir.path() / c.file;
        uintmax_t most = 0;
        c.play(file, [&] { most = std::max(most, SizeOr0(file.string() + "-wal")); });
        EXPECT_GT(most, 0u) << "the store is not journalled ahead";
        EXPECT_LE(most, kMost);
    }
}

}  // namespace
}  // namespace platform
