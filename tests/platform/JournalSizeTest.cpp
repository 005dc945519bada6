#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <thread>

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

// A hundred games' worth of writes to either store, as fast as they come: the journal is folded back
// and cut to its size limit soon after, not left to grow with every game (a megabyte here without the
// folds): on a nearly full disk it must not hold the room the save needs.
TEST(Journals, AreFoldedBackAndCutDownAfterAHundredGamesOfWrites) {
    constexpr uintmax_t kLimit = 64 * 1024 + 8 * 1024;  // the size limit and the page written last
    struct Case {
        const char* name;
        const char* file;
        // Opens the store in `file` and answers a function that writes one game's worth, `game`.
        std::function<std::function<void(int)>(const fs::path&)> open;
    };
    const Case cases[] = {
        {"preferences", "prefs.sqlite",
         [](const fs::path& file) -> std::function<void(int)> {
             EXPECT_TRUE(engine::Prefs::Open(file));
             return [](int game) {
                 engine::Prefs::SetInt("GameStarts", game);
                 engine::Prefs::SetString("LastSentDailyAnalytics", std::to_string(game) + std::string(200, 'x'));
                 engine::Prefs::SetFloat("Sensitivity", static_cast<float>(game) / 100.0f);
             };
         }},
        {"records", LocalRecords::FILE_NAME,
         [](const fs::path& file) -> std::function<void(int)> {
             auto records = std::make_shared<LocalRecords>(file);
             return [records](int game) {
                 EXPECT_TRUE(records->PostScore("high", 1000 + game));
                 EXPECT_TRUE(records->PostScore("lifetime", 28800 + 150 * game));
                 EXPECT_TRUE(records->Unlock("achievement-" + std::to_string(game % 40)));
             };
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        pellark::test::TempDir dir;
        const fs::path file = dir.path() / c.file, wal = file.string() + "-wal";
        {
            std::function<void(int)> play = c.open(file);
            int game = 0;
            for (; game < 100; ++game) play(game);
            EXPECT_GT(SizeOr0(wal), 0u) << "the store is not journalled ahead";
            // The folds run behind on a thread of their own; the next writes find them done.
            for (int tries = 0; tries < 100 && SizeOr0(wal) > kLimit; ++tries) {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                play(game++);
            }
            EXPECT_LE(SizeOr0(wal), kLimit);
        }
        engine::Prefs::Close();
    }
}

}  // namespace
}  // namespace platform
