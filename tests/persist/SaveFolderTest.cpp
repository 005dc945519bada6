/*
 * Checks which folder the save file is read from and written to on Android and elsewhere. A fake
 * native side answers the game's questions about folders and records the calls, while the tests
 * plant files with different ticket counts to see which one was loaded. The fake has to be
 * installed before the world boots, which the order of the fixtures' base classes takes care of.
 */
#include <gtest/gtest.h>

#include <memory>

#include "SaveFileFixture.h"
#include "persist/SaveFile.h"
#include "platform/FakeNativeSide.h"

namespace pellark {
namespace {

using test::BOM;
using test::ReadBytes;
using test::WriteBytes;

// The native side must be in place before the game starts: the first load asks it for its folders.
struct WithNativeSide {
    WithNativeSide() {
        auto fake = std::make_unique<platform::FakeNativeSide>();
        // Install takes over the fake, so this plain pointer is kept to let tests set answers and
        // inspect calls.
        native = fake.get();
        platform::NativeSide::Install(std::move(fake));
    }
    // Base classes are destroyed in reverse order, so the world is already gone when the fake is
    // removed.
    ~WithNativeSide() { platform::NativeSide::Install(nullptr); }
    platform::FakeNativeSide* native = nullptr;
};

// WithNativeSide must stay the first base: bases are built in the order listed, and SavingGame's
// constructor already boots the game.
class AndroidSaveFolder : public WithNativeSide, public test::SavingGame {
protected:
    AndroidSaveFolder() : test::SavingGame(test::TestWorld::Config{.platform = engine::RuntimePlatform::Android}) {}

    std::filesystem::path Internal() const { return native->filesDir() / "data.txt"; }
    std::filesystem::path External() const { return native->externalFilesDir() / "data.txt"; }
    std::filesystem::path Persistent() const { return world.dataDir() / "data.txt"; }

    // Builds the bytes the game itself would write for a record holding just this ticket count.
    // The cipher has no random part, so the same count gives the same bytes and tests can compare
    // whole files.
    static std::string FileWithTickets(int tickets) {
        GameDataVO vo;
        vo.stats.tickets = tickets;
        return BOM + SaveLoadManager::Encrypt(*SaveLoadManager::GetXMLStringData(vo));
    }
};

TEST_F(AndroidSaveFolder, TheInternalFolderIsReadFirst) {
    WriteBytes(Internal(), FileWithTickets(11));
    // Two different counts show which file won: 11 means the internal one, 22 the persistent one.
    WriteBytes(Persistent(), FileWithTickets(22));
    save->LoadData();
    EXPECT_EQ(save->gameData.stats.tickets, 11);
    EXPECT_FALSE(native->CallsOf("GetFilesDir").empty());
}

TEST_F(AndroidSaveFolder, AFileOnlyInThePersistentFolderMovesInsideAtTheNextSave) {
    WriteBytes(Persistent(), FileWithTickets(22));
    save->LoadData();
    EXPECT_EQ(save->gameData.stats.tickets, 22);

    save->gameData.stats.tickets = 23;
    ASSERT_TRUE(save->SaveData("").has_value());
    EXPECT_EQ(ReadBytes(Persistent()), FileWithTickets(22)) << "the old copy is not touched";
    save->gameData = GameDataVO();
    // Both files exist now, 23 inside and 22 in the persistent folder. Reading 23 shows that the
    // internal one takes precedence.
    save->LoadData();
    EXPECT_EQ(save->gameData.stats.tickets, 23);
    EXPECT_TRUE(std::filesystem::exists(Internal()));
}

TEST_F(AndroidSaveFolder, AnExternalCopyIsDeletedBeforeWriting) {
    WriteBytes(External(), FileWithTickets(5));
    ASSERT_TRUE(save->SaveData("").has_value());
    EXPECT_FALSE(std::filesystem::exists(External()));
    EXPECT_FALSE(native->CallsOf("GetExternalFilesDir").empty());
    // Saving with no external copy is fine too.
    ASSERT_TRUE(save->SaveData("").has_value());
}

TEST_F(AndroidSaveFolder, WithoutAnAnswerTheFileStaysInThePersistentFolder) {
    // With no answers left, the fake can't name a folder, so both saving and loading have to fall
    // back to the persistent one.
    native->stringAnswers.clear();
    save->gameData.stats.tickets = 8;
    ASSERT_TRUE(save->SaveData("").has_value());
    EXPECT_TRUE(std::filesystem::exists(Persistent()));
    save->gameData = GameDataVO();
    save->LoadData();
    EXPECT_EQ(save->gameData.stats.tickets, 8);
}

class DesktopSaveFolder : public WithNativeSide, public test::SavingGame {};

TEST_F(DesktopSaveFolder, OtherPlatformsUseThePersistentFolderAndNeverAskTheNativeSide) {
    save->gameData.stats.tickets = 3;
    ASSERT_TRUE(save->SaveData("").has_value());
    save->LoadData();
    EXPECT_TRUE(std::filesystem::exists(world.dataDir() / "data.txt"));
    // Covers the load at start-up as well, since the fake was in place before the game booted.
    EXPECT_TRUE(native->calls.empty());
    EXPECT_EQ(SaveFile::ReadPath(), world.dataDir() / "data.txt");
}

}  // namespace
}  // namespace pellark
