/*
 * Tests the prize catalogue from two sides. The game's own catalogue, read with the real asset
 * roots in place, must name existing pictures and props, and short JSON texts given to
 * Catalogue::Read must yield the expected entries and log lines. The first two tests set the
 * resource roots before they ask for Catalogue::Game(). The last two parse text held in memory and
 * pass "cat.json" just as the name that log lines begin with.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "main/AssetRoots.h"
#include "prizes/Catalogue.h"

namespace pellark {
namespace {

// Every picture and prop the catalogue names is a resource the game has.
TEST(CatalogueData, EverySkinAndThemeNamesResourcesThatExist) {
    engine::Resources::SetRoots(AssetRoots());
    const Catalogue& c = Catalogue::Game();
    // With an empty list the loops below would check nothing and still pass, so the test stops
    // here instead.
    ASSERT_FALSE(c.balls().empty());
    ASSERT_FALSE(c.tables().empty());
    auto texture = [](const std::string& path) {
        EXPECT_TRUE(engine::Resources::Exists<engine::Texture>(path)) << path;
    };
    for (const Catalogue::Ball& b : c.balls()) {
        if (!b.item.themeId.empty()) continue;  // the free-tickets entry sells no skin
        texture(b.texture);
        texture(b.item.icon);
    }
    std::vector<Catalogue::Table> themes = c.tables();
    // The list is copied so that the table FindTable falls back to gets the same checks as the
    // listed ones; tables() need not contain it.
    themes.push_back(c.FindTable(""));
    for (const Catalogue::Table& t : themes) {
        if (!t.item.themeId.empty()) continue;
        SCOPED_TRACE(t.item.name);
        for (const std::string* p : {&t.cabinet, &t.backboard, &t.wallTile, &t.floorTile, &t.wallLightMap, &t.floorLightMap})
            texture(*p);
        EXPECT_TRUE(engine::Resources::Exists<engine::Prefab>(t.props)) << t.props;
        // A table may go without an icon. The balls above get no such leave: an empty icon path
        // would be looked up and fail.
        if (!t.item.icon.empty()) texture(t.item.icon);
    }
}

TEST(CatalogueData, NamesNotListedGetTheOtherEntries) {
    engine::Resources::SetRoots(AssetRoots());
    const Catalogue& c = Catalogue::Game();
    EXPECT_EQ(c.FindBall("NoSuchSkin").texture, c.FindBall("Classic").texture);
    EXPECT_FALSE(c.FindBall("").exclusiveTrail);
    EXPECT_TRUE(c.FindBall("ExclusiveShield").exclusiveTrail);
    EXPECT_EQ(c.FindTable("").item.name, "Jubilon") << "a guarded entry that failed its check reads as empty";
}

// A damaged catalogue is logged with the file and the field, and what could be read stands.
struct BadCase {
    const char* name;
    const char* json;
    // How many entries must survive the reading. An entry without a name is dropped, while one
    // with a bad field still counts: the price "lots" leaves a list of 1.
    size_t balls, tables;
    // A part of one logged message, found anywhere in it. The index in it counts from zero in the
    // JSON array.
    const char* said;
};
const BadCase kBad[] = {
    {"no lists at all", R"({})", 0, 0, "cat.json: no list \"balls\""},
    {"a ball without a name", R"({"balls": [{"texture": "a"}, {"name": "B", "texture": "b"}], "tables": []})", 1, 0,
     "cat.json: balls[0]: no \"name\""},
    {"a price that is not a number",
     R"({"balls": [{"name": "B", "tickets": "lots"}], "tables": [], "otherBalls": "B"})", 1, 0,
     "cat.json: balls[0]: \"tickets\" is not of the kind it should be"},
    {"a colour that is not three numbers",
     R"({"balls": [], "tables": [{"name": "T", "scoreColour": [1, 2]}]})", 0, 1,
     "cat.json: tables[0]: \"scoreColour\" is not [red, green, blue]"},
    {"textures that are not an object", R"({"balls": [], "tables": [{"name": "T", "textures": 3}]})", 0, 1,
     "cat.json: tables[0]: \"textures\" is not an object"},
    {"an other skin the list does not hold", R"({"balls": [{"name": "B"}], "tables": [], "otherBalls": "C"})", 1, 0,
     "cat.json: \"otherBalls\" names no ball of the list"},
};

TEST(CatalogueData, ADamagedFileIsReportedEntryByEntry) {
    for (const BadCase& c : kBad) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> heard;
        // The sink writes into heard through a reference, so heard is declared first and outlives
        // it.
        engine::ScopedLogSink sink([&](const engine::LogRecord& r) { heard.emplace_back(r.message); });
        Catalogue read = Catalogue::Read(engine::Json::parse(c.json), "cat.json");
        EXPECT_EQ(read.balls().size(), c.balls);
        EXPECT_EQ(read.tables().size(), c.tables);
        bool found = false;
        // Other lines may be logged as well, as when an input lacks more than one thing; one
        // matching line is enough.
        for (const std::string& h : heard) found = found || h.find(c.said) != std::string::npos;
        EXPECT_TRUE(found) << "expected a line with: " << c.said;
    }
}

// The fallback comes in two forms here: "otherBalls" names an entry of the list, while
// "otherTables" is an object of its own.
TEST(CatalogueData, APriceAndAColourAreReadAsGiven) {
    Catalogue c = Catalogue::Read(engine::Json::parse(R"({
        "balls": [{"name": "B", "icon": "i", "texture": "t", "tickets": 425, "gamesPlayed": 7, "trail": "exclusive"}],
        "otherBalls": "B",
        "tables": [{"name": "T", "scoreColour": [255, 0, 51], "textures": {"cabinet": "c", "props": "p"}}],
        "otherTables": {"name": "O"}})"),
                                  "cat.json");
    const Catalogue::Ball& b = c.FindBall("B");
    EXPECT_EQ(b.item, PrizeInfo("B", "i", "", 425, 7));
    EXPECT_EQ(b.texture, "t");
    EXPECT_TRUE(b.exclusiveTrail);
    const Catalogue::Table& t = c.FindTable("T");
    // Colours are given from 0 to 255 and kept from 0 to 1: 255 / 255 = 1 and 51 / 255 = 0.2.
    EXPECT_FLOAT_EQ(t.scoreColour.r, 1);
    EXPECT_FLOAT_EQ(t.scoreColour.b, 0.2f);
    EXPECT_EQ(t.cabinet, "c");
    EXPECT_EQ(t.props, "p");
    EXPECT_EQ(c.FindTable("U").item.name, "O");
}

}  // namespace
}  // namespace pellark
