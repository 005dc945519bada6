#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <thread>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"

using engine::Prefs;

namespace {

// What another connection (another program) reads from the store file.
std::optional<long long> OnDisk(const std::filesystem::path& file, const char* key) {
    sqlite3* db = nullptr;
    std::optional<long long> out;
    if (sqlite3_open(file.c_str(), &db) == SQLITE_OK) {
        sqlite3_stmt* st = nullptr;
        std::string sql = std::string("SELECT value FROM prefs WHERE key = '") + key + "'";
        if (sqlite3_prepare_v2(db, sql.c_str(), -1, &st, nullptr) == SQLITE_OK && sqlite3_step(st) == SQLITE_ROW)
            out = sqlite3_column_int64(st, 0);
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return out;
}

// Another program holds the store in a write transaction (the sqlite3 shell's BEGIN EXCLUSIVE): the
// game's writes wait in memory, read back as written, and reach the file once it is free, whether
// the next write or closing the store finds it so. Held to the very end, they are lost and said so.
TEST(PrefsBusy, WritesToAHeldStoreWaitInMemoryAndReachTheFileOnceItIsFree) {
    enum class FreedBy { NextWrite, Closing, Never };
    for (FreedBy freed : {FreedBy::NextWrite, FreedBy::Closing, FreedBy::Never}) {
        SCOPED_TRACE(static_cast<int>(freed));
        pellark::test::TempDir dir;
        const auto file = dir.path() / "prefs.sqlite";
        ASSERT_TRUE(Prefs::Open(file));
        Prefs::SetInt("before", 1);
        sqlite3* holder = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);

        std::vector<std::string> lines;
        engine::ScopedLogSink sink([&](const engine::LogRecord& r) {
            if (r.level >= engine::LogLevel::Warning) lines.emplace_back(r.message);
        });
        Prefs::SetInt("GameStarts", 7);
        Prefs::SetString("BallTexture", "Zebra");
        Prefs::DeleteKey("before");
        EXPECT_EQ(Prefs::GetInt("GameStarts"), 7);
        EXPECT_EQ(Prefs::GetString("BallTexture"), "Zebra");
        EXPECT_FALSE(Prefs::HasKey("before"));
        EXPECT_EQ(Prefs::GetInt("GameStarts", -1), 7);
        ASSERT_EQ(lines.size(), 1u) << "said once, not at every write";
        EXPECT_NE(lines[0].find("writes wait in memory"), std::string::npos) << lines[0];

        if (freed != FreedBy::Never) sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
        if (freed == FreedBy::NextWrite) {
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            Prefs::SetInt("Sensitivity", 1);
            EXPECT_EQ(OnDisk(file, "GameStarts"), 7);
        }
        Prefs::Close();
        if (freed == FreedBy::Never) {
            EXPECT_NE(lines.back().find("preference writes are lost"), std::string::npos) << lines.back();
            sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
        }
        sqlite3_close(holder);
        EXPECT_EQ(OnDisk(file, "GameStarts"), freed == FreedBy::Never ? std::nullopt : std::optional<long long>(7));
        EXPECT_EQ(OnDisk(file, "before"), freed == FreedBy::Never ? std::optional<long long>(1) : std::nullopt);
    }
}

}  // namespace
