// A save that decrypts and reads but is far larger than any save can be: the game would rewrite all of
// it after every game, and the cloud slot's reader would refuse the copy.
#include <gtest/gtest.h>

#include "SaveFileFixture.h"
#include "persist/SaveFile.h"
#include "platform/FakeNativeSide.h"

namespace pellark {
namespace {

using test::BOM;
using test::ReadBytes;
using test::WriteBytes;

std::string SaveWithAccount(const std::string& account) {
    return BOM + SaveLoadManager::Encrypt("<Data><PrimaryAccount>" + account +
                                          "</PrimaryAccount><CreationDate>0</CreationDate><Stats><Tickets>5464"
                                          "</Tickets><GamesPlayed>50</GamesPlayed><HighScore>2050</HighScore>"
                                          "</Stats><Items/></Data>");
}

class HugeSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto fake = std::make_unique<platform::FakeNativeSide>();
        native = fake.get();
        platform::NativeSide::Install(std::move(fake));
    }
    void TearDown() override { platform::NativeSide::Install(nullptr); }
    platform::FakeNativeSide* native = nullptr;
};

// Read: a file over the limit is kept aside as a damaged one and the player is told; one just under it
// is an ordinary save.
TEST_F(HugeSaveTest, AFileLargerThanASaveCanBeIsSetAsideAndTold) {
    struct Case {
        const char* name;
        size_t accountBytes;
        bool refused;
    };
    for (Case c : {Case{"two megabytes", 2u << 20, true}, Case{"just over", SaveFile::MAX_BYTES * 3 / 4, true},
                   Case{"a large but possible one", SaveFile::MAX_BYTES / 2, false}}) {
        SCOPED_TRACE(c.name);
        test::TempDir dir;
        const std::string bytes = SaveWithAccount(std::string(c.accountBytes, 'a'));
        ASSERT_EQ(bytes.size() > SaveFile::MAX_BYTES, c.refused);
        WriteBytes(dir.path() / SaveFile::FILE_NAME, bytes);
        native->calls.clear();
        test::TestWorld world({.dataDir = dir.path()});
        ASSERT_TRUE(world.Boot());
        world.Step();
        const GameDataVO& vo = SaveLoadManager::instance()->gameData;
        EXPECT_EQ(vo.stats.tickets, c.refused ? 0 : 5464);
        std::vector<std::filesystem::path> copies = test::DamagedCopies(dir.path());
        ASSERT_EQ(copies.size(), c.refused ? 1u : 0u);
        EXPECT_EQ(native->CallsOf(platform::NativeSide::SHOW_ALERT).size(), c.refused ? 1u : 0u);
        if (c.refused) {
            EXPECT_EQ(ReadBytes(copies[0]), bytes) << "the file is kept as it was";
        }
    }
}

// Write: a record that would make a save the reader refuses is written neither to the file nor to the
// cloud slot, and the save counts as failed.
TEST_F(HugeSaveTest, ARecordTooLargeToReadBackIsNeverWritten) {
    test::TempDir dir;
    test::TestWorld world({.dataDir = dir.path()});
    ASSERT_TRUE(world.Boot());
    world.Step();
    SaveLoadManager* save = SaveLoadManager::instance();
    ASSERT_TRUE(save->SaveData(""));
    const std::string before = ReadBytes(dir.path() / SaveFile::FILE_NAME);
    save->gameData.primaryAccount = std::string(SaveFile::MAX_BYTES, 'a');
    EXPECT_FALSE(save->GetEncryptedData("").has_value());
    EXPECT_FALSE(save->SaveData("").has_value());
    EXPECT_EQ(save->failedSaves(), 1);
    EXPECT_EQ(ReadBytes(dir.path() / SaveFile::FILE_NAME), before);
    EXPECT_FALSE(save->SaveEncryptedData(SaveWithAccount(std::string(2u << 20, 'a')).substr(3)).has_value());
    EXPECT_EQ(ReadBytes(dir.path() / SaveFile::FILE_NAME), before);
}

}  // namespace
}  // namespace pellark
