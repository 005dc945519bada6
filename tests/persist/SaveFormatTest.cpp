/*
 * Checks the layers of the save format from the bottom up, without a running game: Base64, the
 * cipher, the binary form of dates, and the XML document that carries the record. The document
 * tests parse text, fill a record from it or fill a template from a record, and compare the
 * results. Two rules run through them: a rejected document or template leaves its target
 * unchanged, and counters out of range are clamped and reported instead of rejected. Date tests
 * pin the time zone wherever the local offset affects the result.
 */
#include <gtest/gtest.h>

#include <ctime>

#include "ScopedTimeZone.h"
#include "persist/Base64.h"
#include "persist/DateTime.h"
#include "persist/SaveDocument.h"
#include "persist/SaveLoadManager.h"

namespace pellark {
namespace {

using test::ScopedTimeZone;

TEST(Base64, EncodesWithPaddingAndNoLineBreaks) {
    EXPECT_EQ(Base64::Encode(""), "");
    EXPECT_EQ(Base64::Encode("f"), "Zg==");
    EXPECT_EQ(Base64::Encode("fo"), "Zm8=");
    EXPECT_EQ(Base64::Encode("foo"), "Zm9v");
    EXPECT_EQ(Base64::Encode("foobar"), "Zm9vYmFy");
    // The bits of FB FF 00 split into the six-bit values 62, 63, 60 and 0, which are '+', '/', '8'
    // and 'A', so this covers the last two letters of the alphabet. The explicit length is needed
    // because the data contains a zero byte.
    EXPECT_EQ(Base64::Encode(std::string("\xFB\xFF\x00", 3)), "+/8A");
    // 200 bytes encode to 268 characters, well past the 64 or 76 at which some encoders break
    // lines.
    std::string long_(200, 'x');
    EXPECT_EQ(Base64::Encode(long_).find('\n'), std::string::npos);
    EXPECT_EQ(Base64::Decode(Base64::Encode(long_)), long_);
}

TEST(Base64, DecodesOnlyWellFormedText) {
    // An empty optional means the text must be refused. That differs from the empty string, which
    // is the valid result for empty input.
    struct Case {
        const char* text;
        std::optional<std::string> bytes;
    };
    const Case cases[] = {
        {"Zm9vYmFy", "foobar"},
        {"Zg==", "f"},
        {"Zm8=", "fo"},
        {" Zm9v\r\nYmFy\n", "foobar"},  // white space, as a hand-copied file may have
        {"", ""},
        {"Zm9", std::nullopt},         // not whole groups
        {"Zm9v!mFy", std::nullopt},    // outside the alphabet
        {"Zm9v-_Fy", std::nullopt},    // the URL-safe alphabet is not ours
        {"Z===", std::nullopt},        // too much padding
        {"Zg==Zm9v", std::nullopt},    // padding before the end
        {"Zm=v", std::nullopt},        // padding inside a group
        {"\xEF\xBB\xBFZm9v", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(Base64::Decode(c.text), c.bytes) << '"' << c.text << '"';
}

TEST(SaveCipher, RoundTripsAndRejectsWhatIsNotItsCipherText) {
    const std::string xml = "<Data><PrimaryAccount>\xC3\xA4</PrimaryAccount></Data>";
    std::string encrypted = SaveLoadManager::Encrypt(xml);
    ASSERT_FALSE(encrypted.empty());
    EXPECT_EQ(SaveLoadManager::Decrypt(encrypted), xml);
    // PKCS#7 always pads, so 16 bytes of text take two blocks.
    EXPECT_EQ(Base64::Decode(SaveLoadManager::Encrypt(std::string(16, 'a')))->size(), 32u);
    // Empty text still encrypts to one full block of padding, so it comes back as an empty string.
    // Empty cipher text, tested below, is refused instead.
    EXPECT_EQ(SaveLoadManager::Decrypt(SaveLoadManager::Encrypt("")), "");

    // Sixteen bytes of 'x' fill the first block, so the second holds nothing but padding. Without
    // it the last decrypted byte is 'x', which is 120 and no valid padding length (1 to 16). The
    // 20-byte cut fails because it is not a multiple of the 16-byte block.
    std::string twoBlocks = *Base64::Decode(SaveLoadManager::Encrypt(std::string(16, 'x')));
    const std::string firstBlockOnly = Base64::Encode(twoBlocks.substr(0, 16));  // its last byte is not padding
    const std::string partialBlock = Base64::Encode(twoBlocks.substr(0, 20));
    const std::string noCipherText = "";
    for (const std::string& bad : {std::string("not Base64 at all"), firstBlockOnly, partialBlock, noCipherText})
        EXPECT_FALSE(SaveLoadManager::Decrypt(bad).has_value()) << bad;
}

TEST(DateTime, BinaryFormKeepsEachKind) {
    // POSIX zone strings count west of Greenwich as positive, so "PLK-05:30" is five and a half
    // hours ahead of UTC.
    ScopedTimeZone zone("PLK-05:30");
    const int64_t ticks = 638'000'000'000'000'000;  // a day in 2022
    const int64_t offset = (5 * 3600 + 30 * 60) * DateTime::TICKS_PER_SECOND;
    ASSERT_EQ(DateTime::LocalUtcOffsetTicks(), offset);

    EXPECT_EQ(DateTime().ToBinary(), 0);
    EXPECT_EQ(DateTime(ticks, DateTimeKind::Unspecified).ToBinary(), ticks);
    // The two highest bits hold the kind, and bit 62 alone marks a UTC date. An unspecified date
    // sets neither and is stored as its plain tick count.
    EXPECT_EQ(DateTime(ticks, DateTimeKind::Utc).ToBinary(), ticks | (int64_t{1} << 62));
    // A local date is kept as its UTC moment with the top bit set: negative in decimal.
    int64_t local = DateTime(ticks, DateTimeKind::Local).ToBinary();
    EXPECT_LT(local, 0);
    // The mask keeps the low 62 bits, which hold the ticks without the kind. For a local date
    // these are the UTC ticks, so the offset of 5:30 has been taken off.
    EXPECT_EQ(local & 0x3FFF'FFFF'FFFF'FFFFll, ticks - offset);

    for (DateTimeKind kind : {DateTimeKind::Unspecified, DateTimeKind::Utc, DateTimeKind::Local}) {
        DateTime d(ticks, kind);
        EXPECT_EQ(DateTime::FromBinary(d.ToBinary()), d) << static_cast<int>(kind);
    }
}

// A local date is stored as a moment, so its clock reading changes with the zone it is read in.
// Written at UTC+5:30, the stored moment is ticks - 5:30; read at UTC-2, two more hours come off,
// which makes the 7:30 subtracted below.
TEST(DateTime, LocalDatesComeBackInThePresentZone) {
    const int64_t ticks = 638'000'000'000'000'000;
    int64_t stored;
    {
        ScopedTimeZone zone("PLK-05:30");
        stored = DateTime(ticks, DateTimeKind::Local).ToBinary();
    }
    ScopedTimeZone zone("PLK+02");
    EXPECT_EQ(DateTime::FromBinary(stored), DateTime(ticks - (7 * 3600 + 30 * 60) * DateTime::TICKS_PER_SECOND,
                                                     DateTimeKind::Local));
}

TEST(DateTime, MinimumLocalDateEastOfUtcSurvives) {
    // Its UTC moment lies before year 1 and is stored wrapped round; it must come back as the minimum.
    ScopedTimeZone zone("PLK-09");
    // Zero ticks less the nine-hour offset is negative, which the 62 bits for ticks can't hold as
    // such. FromBinary has to recognise the wrapped value.
    DateTime min(0, DateTimeKind::Local);
    EXPECT_EQ(DateTime::FromBinary(min.ToBinary()), min);
}

TEST(DateTime, TicksOutsideTheCalendarAreRejected) {
    EXPECT_FALSE(DateTime::FromBinary(DateTime::MAX_TICKS + 1).has_value());
    // The same tick count with the UTC bit set: the range check must apply to the ticks after the
    // kind bits are removed.
    EXPECT_FALSE(DateTime::FromBinary((DateTime::MAX_TICKS + 1) | (int64_t{1} << 62)).has_value());
    EXPECT_TRUE(DateTime::FromBinary(DateTime::MAX_TICKS).has_value());
}

TEST(DateTime, NowAndUnixTimeAgree) {
    DateTime utc = DateTime::FromUnixSeconds(static_cast<int64_t>(std::time(nullptr)));
    EXPECT_EQ(utc.kind(), DateTimeKind::Utc);
    // std::time drops fractions of a second and UtcNow is read a little later, so the two can't
    // match exactly. Five seconds of slack covers this on a slow machine.
    EXPECT_NEAR(static_cast<double>(DateTime::UtcNow().ticks() - utc.ticks()), 0.0,
                5.0 * DateTime::TICKS_PER_SECOND);
    EXPECT_EQ(DateTime::FromUnixSeconds(0).ticks(), DateTime::UNIX_EPOCH_TICKS);
    EXPECT_EQ(DateTime::Now().kind(), DateTimeKind::Local);
}

// The document rules without any file or world.
class SaveDocumentTest : public ::testing::Test {
protected:
    // Parses text that is expected to be well formed. On failure it records the error and returns
    // an empty document, so the calling test carries on without dereferencing an empty optional.
    static pugi::xml_document Doc(const std::string& text) {
        auto doc = SaveDocument::Parse(text);
        EXPECT_TRUE(doc.has_value()) << text;
        return doc ? std::move(*doc) : pugi::xml_document();
    }
    // Takes text instead of numbers so that tests can put malformed or oversized values into the
    // counters.
    static std::string Stats(const char* tickets, const char* games, const char* best) {
        return std::string("<Stats><Tickets>") + tickets + "</Tickets><GamesPlayed>" + games +
               "</GamesPlayed><HighScore>" + best + "</HighScore></Stats>";
    }
};

TEST_F(SaveDocumentTest, ReadsTheRecordLeniently) {
    // White space round numbers and flags, flags in any case, a declaration naming another encoding.
    auto doc = Doc("<?xml version=\"1.0\" encoding=\"utf-16\"?><Data><Items>"
                   "<Item id=\"Ball-Zebra\"> true </Item><Item id=\"Prize-x\">FALSE</Item></Items>" +
                   Stats(" 12 ", "\n+7\t", "3") + "<PrimaryAccount>p\xC3\xA4</PrimaryAccount></Data>");
    GameDataVO vo;
    // These two values are set beforehand to show the different treatment of absent data: an item
    // the document doesn't name stays as it was, while an absent creation date overwrites the old
    // one with the minimum.
    vo.AddItem("Table-Pirate", true);
    vo.accountCreationDate = DateTime(5, DateTimeKind::Utc);
    ASSERT_TRUE(SaveDocument::FillGameData(doc, vo));
    EXPECT_EQ(vo.stats, (StatVO{12, 7, 3}));
    EXPECT_EQ(vo.primaryAccount, "p\xC3\xA4");
    EXPECT_TRUE(vo.GetItemState("Ball-Zebra"));
    EXPECT_FALSE(vo.GetItemState("Prize-x"));
    EXPECT_TRUE(vo.GetItemState("Table-Pirate")) << "entries the document does not name keep their values";
    EXPECT_TRUE(vo.accountCreationDate.IsMinValue()) << "a missing creation date is the minimum date";
}

TEST_F(SaveDocumentTest, ABadDocumentLeavesTheRecordUntouched) {
    const std::string item = "<Items><Item id=\"Ball-Zebra\">True</Item></Items>";
    const std::string account = "<PrimaryAccount>a</PrimaryAccount>";
    // Each case breaks one rule. Several have valid counters and fail only at a later element,
    // such as the date or an item, so FillGameData must check the whole document before it changes
    // the record. The long CreationDate is a readable number whose ticks lie beyond the calendar.
    const std::string cases[] = {
        "<Data>" + account + item + "</Data>",                                         // no Stats
        "<Data>" + account + "<Stats><Tickets>1</Tickets><HighScore>1</HighScore></Stats>" + item + "</Data>",
        "<Data>" + Stats("1", "2", "3") + item + "</Data>",                              // no PrimaryAccount
        "<Other>" + account + Stats("1", "2", "3") + "</Other>",                         // wrong root
        "<Data>" + account + Stats("1x", "2", "3") + "</Data>",
        "<Data>" + account + Stats("", "2", "3") + "</Data>",
        "<Data>" + account + Stats("+-1", "2", "3") + "</Data>",
        "<Data>" + account + Stats("1", "2", "3") + "<CreationDate>soon</CreationDate></Data>",
        "<Data>" + account + Stats("1", "2", "3") + "<CreationDate>3155378976000000000</CreationDate></Data>",
        "<Data>" + account + Stats("1", "2", "3") + "<Items><Item id=\"Ball-Zebra\">yes</Item></Items></Data>",
        "<Data>" + account + Stats("1", "2", "3") + "<Items><Item>True</Item></Items></Data>",
        "<data>" + account + Stats("1", "2", "3") + "</data>",                           // names are case-sensitive
    };
    for (const std::string& text : cases) {
        auto doc = Doc(text);
        GameDataVO vo;
        // Values that occur in none of the documents, so a partial write would show up.
        vo.stats = StatVO{50, 60, 70};
        vo.primaryAccount = "kept";
        vo.AddItem("Prize-y", true);
        EXPECT_FALSE(SaveDocument::FillGameData(doc, vo)) << text;
        EXPECT_EQ(vo.stats, (StatVO{50, 60, 70})) << text;
        EXPECT_EQ(vo.primaryAccount, "kept") << text;
        EXPECT_EQ(vo.items.size(), 1u) << text;
    }
    // These two fail one step earlier, in the parser, because they are not XML documents at all:
    // one has mismatched tags, the other no element.
    EXPECT_FALSE(SaveDocument::Parse("<Data><Stats></Data>").has_value());
    EXPECT_FALSE(SaveDocument::Parse("plain words").has_value());
}

// A count edited past what the counters hold, or below zero, loads at the nearest end of the range
// instead of throwing the whole record away; the report names what was changed.
TEST_F(SaveDocumentTest, CountersOutOfRangeLoadAtTheNearestEndAndAreReported) {
    constexpr int32_t kMax = 2147483647;
    struct Case {
        const char* text;
        int32_t value;
        bool clamped;
    } cases[] = {
        {"2147483647", kMax, false},  {"2147483648", kMax, true},     {"99999999999", kMax, true},
        {"99999999999999999999999", kMax, true}, {" +4294967296 ", kMax, true}, {"0", 0, false},
        {"-0", 0, false},             {"-1", 0, true},                {"-2147483648", 0, true},
        {"-99999999999999999999999", 0, true},
    };
    for (const Case& c : cases) {
        // Puts the odd value into one counter at a time and leaves the others at 1, so a clamp
        // applied to the wrong field is noticed.
        for (int field = 0; field < 3; ++field) {
            const char* v[] = {"1", "1", "1"};
            v[field] = c.text;
            auto doc = Doc("<Data><PrimaryAccount/>" + Stats(v[0], v[1], v[2]) + "</Data>");
            GameDataVO vo;
            SaveDocument::FillReport report;
            ASSERT_TRUE(SaveDocument::FillGameData(doc, vo, &report)) << c.text;
            int32_t got[] = {vo.stats.tickets, vo.stats.gamesplayed, vo.stats.highscore};
            EXPECT_EQ(got[field], c.value) << c.text << " in field " << field;
            EXPECT_EQ(got[(field + 1) % 3], 1) << c.text;
            ASSERT_EQ(report.clamped.size(), c.clamped ? 1u : 0u) << c.text;
            if (c.clamped) {
                // The report quotes the text as it stood in the document, not the value that
                // replaced it.
                EXPECT_NE(report.clamped[0].find(c.text), std::string::npos) << report.clamped[0];
            }
        }
    }
}

TEST_F(SaveDocumentTest, WritesOnlyTheTemplatesItemsWithoutIndentation) {
    // The template decides which items are written. Its indentation and its Ball-Bling value of
    // True are there to be dropped and overwritten.
    auto templ = Doc("<Data>\n  <PrimaryAccount/>\n  <CreationDate>0</CreationDate>\n  " + Stats("0", "0", "0") +
                     "\n  <Items>\n    <Item id=\"Ball-Zebra\">False</Item>\n    <Item id=\"Ball-Bling\">True</Item>"
                     "\n  </Items>\n</Data>");
    GameDataVO vo;
    // Contains characters that XML must escape, plus a two-byte UTF-8 letter, to be compared after
    // the trip back.
    vo.primaryAccount = "a&b<c>\"d\" \xC3\xA4";
    vo.stats = StatVO{1, 2, 2147483647};
    vo.AddItem("Ball-Zebra", true);
    vo.AddItem("Ball-NotInTemplate", true);
    ASSERT_TRUE(SaveDocument::FillXml(vo, templ));
    std::string text = SaveDocument::ToString(templ);
    EXPECT_EQ(text.find('\n'), std::string::npos) << text;
    EXPECT_EQ(text.find("NotInTemplate"), std::string::npos);
    EXPECT_NE(text.find("<Item id=\"Ball-Zebra\">True</Item>"), std::string::npos) << text;
    // The record has no entry for Ball-Bling, so it is written as False although the template said
    // True.
    EXPECT_NE(text.find("<Item id=\"Ball-Bling\">False</Item>"), std::string::npos) << text;

    GameDataVO back;
    ASSERT_TRUE(SaveDocument::FillGameData(Doc(text), back));
    EXPECT_EQ(back.primaryAccount, vo.primaryAccount);
    EXPECT_EQ(back.stats, vo.stats);
    // Just the template's two items return. Ball-NotInTemplate was never written.
    EXPECT_EQ(back.items.size(), 2u);
}

TEST_F(SaveDocumentTest, TheAccountTextKeepsItsWhiteSpaceFromSaveToSave) {
    // XML parsers turn a literal "\r\n" or "\r" into "\n", and pugixml by default drops text made
    // up of white space alone. These are the values that such handling would change or lose.
    for (const char* account : {"x\r\ny", "x\ry", "x\ny", "\tx", "\r", " ", "\n\t"}) {
        auto templ = Doc("<Data><PrimaryAccount/><CreationDate>0</CreationDate>" + Stats("0", "0", "0") +
                         "<Items/></Data>");
        GameDataVO vo;
        vo.primaryAccount = account;
        ASSERT_TRUE(SaveDocument::FillXml(vo, templ));
        GameDataVO back;
        ASSERT_TRUE(SaveDocument::FillGameData(Doc(SaveDocument::ToString(templ)), back));
        EXPECT_EQ(back.primaryAccount, vo.primaryAccount);
    }
}

TEST_F(SaveDocumentTest, ATemplateMissingAnElementWritesNothing) {
    // Writing into such a template would drop the player's counters from the file.
    for (const std::string& text :
         {std::string("<Data><PrimaryAccount/><CreationDate>0</CreationDate><Items/></Data>"),
          "<Data><PrimaryAccount/>" + Stats("0", "0", "0") + "<Items/></Data>",
          "<Data><CreationDate>0</CreationDate>" + Stats("0", "0", "0") + "<Items/></Data>",
          "<Data><PrimaryAccount/><CreationDate>0</CreationDate>" + Stats("0", "0", "0") + "</Data>"}) {
        auto templ = Doc(text);
        std::string before = SaveDocument::ToString(templ);
        GameDataVO vo;
        vo.stats.tickets = 9;
        EXPECT_FALSE(SaveDocument::FillXml(vo, templ)) << text;
        // An identical text before and after shows that FillXml looks for the elements before it
        // writes to any of them. In the templates that do have Stats, the 9 tickets would
        // otherwise appear.
        EXPECT_EQ(SaveDocument::ToString(templ), before);
    }
}

}  // namespace
}  // namespace pellark
