/*
 * Checks the MD5 text digest against known values and then the preference entries guarded by it. A
 * guarded entry is two preferences: the value under its key, and under the key plus "XYZ" a digest
 * of value, salt and key. Reading compares the two and gives 0 or an empty text when they
 * disagree. The tests store through PlayerPrefsManager, change one half directly through Prefs,
 * and read through PlayerPrefsManager again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>

#include "TestWorld.h"
#include "engine/prefs/Prefs.h"
#include "pellark/BuildSettings.h"
#include "persist/MD5.h"
#include "persist/PlayerPrefsManager.h"

namespace pellark {
namespace {

using engine::Prefs;

TEST(Md5Sum, MatchesTheReferenceDigestsInLowerCaseHex) {
    struct Case {
        const char* text;
        const char* digest;
    };
    // The empty text exercises padding alone, and the 80 digits do not fit one 64-byte block, so
    // the state has to carry over into a second.
    const Case cases[] = {
        {"", "d41d8cd98f00b204e9800998ecf8427e"},
        {"abc", "900150983cd24fb0d6963f7d28e17f72"},
        {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
        {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
         "57edf4a22be3c955ac49da2e2107b67a"},
        // UTF-8 bytes, not code points: "ä" is C3 A4.
        {"\xC3\xA4", "8419b71c87a225a2c70b50486fbee545"},
    };
    for (const Case& c : cases) EXPECT_EQ(MD5::Md5Sum(c.text), c.digest) << c.text;
}

// Guarded entries live in the engine's preference store; each test gets a fresh data folder.
class GuardedPrefs : public ::testing::Test {
protected:
    test::TestWorld world;

    // Builds the expected check apart from PlayerPrefsManager, which pins the order value, salt,
    // key. Another order would make entries that players already have read as zero.
    static std::string Check(const std::string& valueText, const std::string& key) {
        return MD5::Md5Sum(valueText + build::PREFS_SALT + key);
    }
};

TEST_F(GuardedPrefs, MissingEntriesReadAsZeroAndEmpty) {
    EXPECT_EQ(PlayerPrefsManager::GetSafeInt(PlayerPrefsManager::TICKETS), 0);
    EXPECT_EQ(PlayerPrefsManager::GetSafeString(PlayerPrefsManager::BALL_TEXTURE), "");
    // A value without its check, as an older or hand-edited store might have, does not count either.
    Prefs::SetInt("Tickets", 40);
    Prefs::SetString("BallTexture", "Zebra");
    EXPECT_EQ(PlayerPrefsManager::GetSafeInt("Tickets"), 0);
    EXPECT_EQ(PlayerPrefsManager::GetSafeString("BallTexture"), "");
}

TEST_F(GuardedPrefs, StoresTheValueAndTheDigestOfValueSaltAndKey) {
    PlayerPrefsManager::SetSafeInt("Tickets", 1500);
    PlayerPrefsManager::SetSafeString("BallTexture", "Zebra");
    EXPECT_EQ(Prefs::GetInt("Tickets"), 1500);
    EXPECT_EQ(Prefs::GetString("TicketsXYZ"), Check("1500", "Tickets"));
    EXPECT_EQ(Prefs::GetString("BallTextureXYZ"), Check("Zebra", "BallTexture"));
    EXPECT_EQ(PlayerPrefsManager::GetSafeInt("Tickets"), 1500);
    EXPECT_EQ(PlayerPrefsManager::GetSafeString("BallTexture"), "Zebra");
}

TEST_F(GuardedPrefs, AnEditedValueReadsAsZeroUntilItIsPutBack) {
    PlayerPrefsManager::SetSafeInt("Tickets", 1500);
    // Going through Prefs changes the value and leaves the old check, which still belongs to 1500.
    Prefs::SetInt("Tickets", 9999);
    EXPECT_EQ(PlayerPrefsManager::GetSafeInt("Tickets"), 0);
    // Nothing is repaired behind the player's back: the old value checks again.
    Prefs::SetInt("Tickets", 1500);
    EXPECT_EQ(PlayerPrefsManager::GetSafeInt("Tickets"), 1500);

    PlayerPrefsManager::SetSafeString("TableTexture", "Pirate");
    Prefs::SetString("TableTexture", "Quorvane");
    EXPECT_EQ(PlayerPrefsManager::GetSafeString("TableTexture"), "");
}

TEST_F(GuardedPrefs, AnEditedCheckTextDoesNotMatch) {
    PlayerPrefsManager::SetSafeInt("HighScore", 4200);
    std::string upper = Prefs::GetString("HighScoreXYZ");
    std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
    // Upper case changes only the letters a to f. A digest made of digits alone would come out the
    // same and the test would prove nothing, so this makes sure that it differs.
    ASSERT_NE(upper, Prefs::GetString("HighScoreXYZ"));
    Prefs::SetString("HighScoreXYZ", upper);
    EXPECT_EQ(PlayerPrefsManager::GetSafeInt("HighScore"), 0);

    PlayerPrefsManager::SetSafeString("BallTexture", "Bling");
    // An empty check counts as a mismatch, not as an entry without protection.
    Prefs::SetString("BallTextureXYZ", "");
    EXPECT_EQ(PlayerPrefsManager::GetSafeString("BallTexture"), "");
}

TEST_F(GuardedPrefs, TheKeyIsPartOfTheDigest) {
    PlayerPrefsManager::SetSafeInt("Tickets", 250);
    PlayerPrefsManager::SetSafeInt("GamesPlayed", 250);
    EXPECT_NE(Prefs::GetString("TicketsXYZ"), Prefs::GetString("GamesPlayedXYZ"));
    // So a check copied from another entry with the same value does not pass.
    PlayerPrefsManager::SetSafeInt("HighScore", 77);
    Prefs::SetInt("HighScore", 250);
    // The copied check is right for 250 under "Tickets". Value and salt agree, so only the key in
    // the digest makes the entry read as 0.
    Prefs::SetString("HighScoreXYZ", Prefs::GetString("TicketsXYZ"));
    EXPECT_EQ(PlayerPrefsManager::GetSafeInt("HighScore"), 0);
}

TEST_F(GuardedPrefs, NegativeNumbersAreDigestedWithTheirSign) {
    PlayerPrefsManager::SetSafeInt("Tickets", -5);
    // The digest covers the decimal text, so "-5" and "5" give different checks and a changed sign
    // is noticed like any other edit.
    EXPECT_EQ(Prefs::GetString("TicketsXYZ"), Check("-5", "Tickets"));
    EXPECT_EQ(PlayerPrefsManager::GetSafeInt("Tickets"), -5);
    std::string checkOfMinus5 = Prefs::GetString("TicketsXYZ");
    PlayerPrefsManager::SetSafeInt("Tickets", 5);
    EXPECT_NE(Prefs::GetString("TicketsXYZ"), checkOfMinus5);
    // Flipping the sign of the stored value is caught.
    Prefs::SetInt("Tickets", -5);
    EXPECT_EQ(PlayerPrefsManager::GetSafeInt("Tickets"), 0);
}

}  // namespace
}  // namespace pellark
