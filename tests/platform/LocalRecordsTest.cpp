#include "platform/LocalRecords.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <fstream>
#include <thread>
#include <iterator>

#include "TestWorld.h"
#include "engine/core/Log.h"
#include "platform/FakeNativeSide.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

std::string Bytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<fs::path> DamagedCopies(const fs::path& folder) {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(folder)) {
        std::string name = e.path().filename().string();
        if (name.starts_with("records-damaged-") && name.ends_with(".sqlite")) out.push_back(e.path());
    }
    std::sort(out.begin(), out.end());
    return out;
}

// A book of fifty games: seven high scores.
void Fill(const fs::path& file) {
    LocalRecords records(file);
    for (int v : {300, 650, 900, 1200, 1500, 1800, 2050}) ASSERT_TRUE(records.PostScore("high", v));
    ASSERT_TRUE(records.PostScore("lifetime", 28800));
}

class LocalRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto fake = std::make_unique<FakeNativeSide>();
        native = fake.get();
        NativeSide::Install(std::move(fake));
    }
    void TearDown() override { NativeSide::Install(nullptr); }
    pellark::test::TempDir dir;
    fs::path file = dir.path() / LocalRecords::FILE_NAME;
    FakeNativeSide* native = nullptr;
};

// What SQLite calls damage is kept aside under a dated name, never over an earlier copy, and the player
// hears where it is; the book starts afresh.
TEST_F(LocalRecordsTest, ADamagedBookIsKeptAsideUnderADatedNameNeverOverAnEarlierCopy) {
    struct Case {
        const char* name;
        void (*damage)(const fs::path&);
    };
    const Case cases[] = {
        {"not a database", [](const fs::path& f) { std::ofstream(f) << "a text file someone put here by hand"; }},
        {"a page overwritten",
         [](const fs::path& f) {
             Fill(f);
             std::fstream io(f, std::ios::in | std::ios::out | std::ios::binary);
             io.seekp(4096 + 8);
             io << std::string(2000, '\x5a');
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.damage(file);
        const std::string before = Bytes(file);
        const size_t copiesBefore = DamagedCopies(dir.path()).size();
        {
            LocalRecords records(file);
            EXPECT_FALSE(records.Best("high").has_value());
            EXPECT_TRUE(records.PostScore("high", 10));
            EXPECT_EQ(records.Best("high"), 10);
        }
        std::vector<fs::path> copies = DamagedCopies(dir.path());
        ASSERT_EQ(copies.size(), copiesBefore + 1);
        EXPECT_TRUE(std::any_of(copies.begin(), copies.end(), [&](const fs::path& p) { return Bytes(p) == before; }));
        EXPECT_FALSE(fs::exists(file.string() + ".bad"));
        auto alerts = native->CallsOf(NativeSide::SHOW_ALERT);
        ASSERT_FALSE(alerts.empty());
        EXPECT_NE(alerts.back().args.at(1).find("records-damaged-"), std::string::npos) << alerts.back().args.at(1);
        fs::remove(file);
    }
}

// Another program holding the book (as the sqlite3 shell's BEGIN EXCLUSIVE does) is no damage: the
// book is left whole, nothing is set aside, and once it is free again it reads as it was.
TEST_F(LocalRecordsTest, ABusyBookIsLeftWholeAndReadOnceItIsFree) {
    Fill(file);
    sqlite3* holder = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(holder, "PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE;", nullptr, nullptr, nullptr), SQLITE_OK);
    const std::string before = Bytes(file);

    std::vector<std::string> warnings;
    engine::ScopedLogSink sink([&](const engine::LogRecord& r) {
        if (r.level >= engine::LogLevel::Warning) warnings.emplace_back(r.message);
    });
    LocalRecords records(file);
    for (int start = 0; start < 2; ++start) EXPECT_FALSE(records.Best("high").has_value());
    EXPECT_EQ(Bytes(file), before);
    EXPECT_TRUE(DamagedCopies(dir.path()).empty());
    EXPECT_TRUE(native->CallsOf(NativeSide::SHOW_ALERT).empty());
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("tried again later"), std::string::npos) << warnings[0];

    sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
    sqlite3_close(holder);
    std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the book is tried again after a pause
    EXPECT_EQ(records.Best("high"), 2050);
    EXPECT_EQ(records.Best("lifetime"), 28800);
    EXPECT_EQ(records.Top("high", 10).size(), 7u);
}

// The end of a game while another program holds the book: the reports are taken at once, read back
// as posted, and reach the file once it is free, at a later write or when the book is closed. Held
// to the very end, they are lost and said so.
TEST_F(LocalRecordsTest, WritesToAHeldBookWaitInMemoryAndReachTheFileOnceItIsFree) {
    enum class FreedBy { LaterWrite, Closing, Never };
    for (FreedBy freed : {FreedBy::LaterWrite, FreedBy::Closing, FreedBy::Never}) {
        SCOPED_TRACE(static_cast<int>(freed));
        fs::remove(file);
        Fill(file);
        sqlite3* holder = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &holder), SQLITE_OK);
        std::vector<std::string> lines;
        engine::ScopedLogSink sink([&](const engine::LogRecord& r) {
            if (r.level >= engine::LogLevel::Warning) lines.emplace_back(r.message);
        });
        {
            LocalRecords records(file);
            ASSERT_EQ(records.Best("high"), 2050);
            ASSERT_EQ(sqlite3_exec(holder, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
            EXPECT_TRUE(records.PostScore("high", 3150));
            EXPECT_TRUE(records.PostScore("lifetime", 31950));
            EXPECT_TRUE(records.Unlock("first-game"));
            EXPECT_TRUE(records.SetSignedIn(true));
            EXPECT_EQ(records.Best("high"), 3150);
            EXPECT_EQ(records.Top("high", 3).front().value, 3150);
            EXPECT_EQ(records.Top("high", 10).size(), 8u);
            EXPECT_EQ(records.Unlocked().count("first-game"), 1u);
            EXPECT_TRUE(records.SignedIn());
            ASSERT_EQ(lines.size(), 1u) << "said once, not at every write";
            if (freed != FreedBy::Never) sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
            if (freed == FreedBy::LaterWrite) {
                std::this_thread::sleep_for(std::chrono::milliseconds(300));
                EXPECT_TRUE(records.Unlock("second-game"));
            }
        }
        if (freed == FreedBy::Never) {
            EXPECT_NE(lines.back().find("records are lost"), std::string::npos) << lines.back();
            sqlite3_exec(holder, "COMMIT", nullptr, nullptr, nullptr);
        }
        sqlite3_close(holder);
        LocalRecords after(file);
        EXPECT_EQ(after.Best("high"), freed == FreedBy::Never ? 2050 : 3150);
        EXPECT_EQ(after.Unlocked().size(), freed == FreedBy::Never ? 0u : freed == FreedBy::LaterWrite ? 2u : 1u);
    }
}

}  // namespace
}  // namespace platform
