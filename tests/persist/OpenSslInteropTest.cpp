/*
 * Checks the save format against an independent AES implementation by exchanging files with the
 * openssl command line in both directions. One test lets the game save and has the tool decrypt
 * the result; the other has the tool encrypt a hand-written document and lets the game load it.
 * Both go through a helper that passes data in scratch files inside the world's data folder, so
 * the openssl program must be on the path.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "SaveFileFixture.h"
#include "pellark/BuildSettings.h"

namespace pellark {
namespace {

using test::BOM;
using test::ReadBytes;
using test::WriteBytes;

// The save file is plain AES-256-ECB + Base64, so the stock command-line tool must read and write it.
class OpenSslInterop : public test::SavingGame {
protected:
    // Looping over unsigned char matters: a signed byte such as 0x80 would be widened to a
    // negative int and print as ffffff80 instead of 80.
    static std::string HexKey() {
        std::string hex;
        for (unsigned char c : std::string(build::SAVE_DATA_KEY)) {
            char two[3];
            std::snprintf(two, sizeof two, "%02x", c);
            hex += two;
        }
        return hex;
    }

    // Runs `openssl enc` over `in` and returns what it wrote, or none when it failed.
    std::optional<std::string> OpenSsl(const std::string& flags, const std::string& in) {
        std::filesystem::path inFile = world.dataDir() / "openssl-in", outFile = world.dataDir() / "openssl-out";
        WriteBytes(inFile, in);
        // -K passes the raw key, so no password derivation or salt header is involved, and ECB
        // takes no IV. -A keeps the Base64 on one line, as the game writes it.
        std::string cmd = "openssl enc " + flags + " -aes-256-ecb -K " + HexKey() + " -base64 -A -in '" +
                          inFile.string() + "' -out '" + outFile.string() + "' 2>/dev/null";
        if (std::system(cmd.c_str()) != 0) return std::nullopt;
        return ReadBytes(outFile);
    }
};

TEST_F(OpenSslInterop, TheToolDecryptsAFileTheGameWrote) {
    save->gameData.stats = StatVO{4321, 99, 12000};
    save->gameData.AddItem("Ball-PirateGem", true);
    ASSERT_TRUE(save->SaveData("").has_value());
    std::string file = ReadBytes(DataFile());
    ASSERT_TRUE(file.starts_with(BOM));
    // Skips the three bytes of the byte-order mark, which are not part of the Base64 text.
    std::optional<std::string> plain = OpenSsl("-d", file.substr(3));
    ASSERT_TRUE(plain.has_value()) << "openssl could not decrypt the save file";
    EXPECT_EQ(*plain, SaveLoadManager::GetXMLStringData(save->gameData));
    EXPECT_NE(plain->find("<Tickets>4321</Tickets>"), std::string::npos);
    EXPECT_NE(plain->find("<Item id=\"Ball-PirateGem\">True</Item>"), std::string::npos);
}

TEST_F(OpenSslInterop, TheGameReadsAFileTheToolMade) {
    const std::string xml =
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<Data>\n <PrimaryAccount>tool</PrimaryAccount>\n"
        " <CreationDate>0</CreationDate>\n <Stats><Tickets>15</Tickets><GamesPlayed>3</GamesPlayed>"
        "<HighScore>880</HighScore></Stats>\n <Items><Item id=\"Table-Pirate\">true</Item></Items>\n</Data>\n";
    std::optional<std::string> encrypted = OpenSsl("-e", xml);
    ASSERT_TRUE(encrypted.has_value());
    // With and without the byte-order mark the game writes.
    for (const std::string& file : {*encrypted, BOM + *encrypted}) {
        WriteBytes(DataFile(), file);
        // Starting from an empty record makes sure the values checked below come from this pass's
        // file and not from the previous one.
        save->gameData = GameDataVO();
        EXPECT_EQ(save->LoadData(), xml);
        EXPECT_EQ(save->gameData.primaryAccount, "tool");
        EXPECT_EQ(save->gameData.stats, (StatVO{15, 3, 880}));
        EXPECT_TRUE(save->gameData.GetItemState("Table-Pirate"));
    }
}

}  // namespace
}  // namespace pellark
