/*
 * Turns the catalogue JSON into ball skins, table themes, fallback entries and prize titles, and
 * answers lookups by name. Game loads and parses the resource once and hands the document to Read,
 * which walks the two lists, then settles the fallbacks, then the titles. Bad input doesn't stop
 * the reading: an entry without a usable name is dropped, and a field of the wrong kind keeps its
 * default. The fallback ball is copied out of the list, so the balls must be read before it is
 * looked up.
 */
#include "prizes/Catalogue.h"

#include <optional>

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

namespace pellark {

namespace {
constexpr const char* kResource = "GameData/Catalogue";
constexpr const char* kArea = "catalogue";

// An entry's fields, each reported by its list, index and name when it is there but unusable.
class EntryReader {
public:
    EntryReader(const engine::Json& entry, const std::string& where) : entry_(entry), where_(where) {}

    // An absent field keeps its default silently, since it may be left out; only one that is
    // present and of the wrong kind is logged.
    template <typename T>
    void Read(const char* field, T& out) const {
        if (entry_.contains(field) && !engine::ReadField(entry_, field, out))
            engine::Log::Warning(kArea, where_, ": \"", field, "\" is not of the kind it should be; left as ",
                                 out);
    }
    // Overload resolution prefers this to the template for colours. Channels run from 0 to 255 in
    // the file and are divided down, so [255, 51, 0] becomes 1, 0.2, 0 with alpha 1.
    void Read(const char* field, engine::Color& out) const {
        if (!entry_.contains(field)) return;
        const engine::Json& v = entry_[field];
        if (v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number()) {
            out = {v[0].get<float>() / 255, v[1].get<float>() / 255, v[2].get<float>() / 255, 1};
            return;
        }
        engine::Log::Warning(kArea, where_, ": \"", field, "\" is not [red, green, blue]; the plain colour stands");
    }

private:
    const engine::Json& entry_;
    const std::string& where_;
};

// Lookups go by name, so an entry without one is refused. The order of the tests matters: a const
// JSON value may be indexed only by a key it holds.
std::optional<PrizeInfo> ReadItem(const engine::Json& entry, const std::string& where) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string() ||
        entry["name"].get<std::string>().empty()) {
        engine::Log::Warning(kArea, where, ": no \"name\"; the entry is left out");
        return std::nullopt;
    }
    PrizeInfo item;
    EntryReader r(entry, where);
    r.Read("name", item.name);
    r.Read("icon", item.icon);
    r.Read("themeId", item.themeId);
    r.Read("title", item.title);
    // An entry that gives neither number counts as 0 tickets and 0 games.
    int tickets = 0, games = 0;
    r.Read("tickets", tickets);
    r.Read("gamesPlayed", games);
    item.numTickets = tickets;
    item.gamesPlayed = games;
    return item;
}

Catalogue::Table ReadTable(const engine::Json& entry, PrizeInfo item, const std::string& where) {
    Catalogue::Table t;
    t.item = std::move(item);
    EntryReader r(entry, where);
    r.Read("scoreColour", t.scoreColour);
    if (!entry.contains("textures")) return t;
    const engine::Json& tex = entry["textures"];
    if (!tex.is_object()) {
        engine::Log::Warning(kArea, where, ": \"textures\" is not an object; the table keeps its look");
        return t;
    }
    EntryReader textures(tex, where + " textures");
    textures.Read("cabinet", t.cabinet);
    textures.Read("backboard", t.backboard);
    textures.Read("wallTile", t.wallTile);
    textures.Read("floorTile", t.floorTile);
    textures.Read("wallLightMap", t.wallLightMap);
    textures.Read("floorLightMap", t.floorLightMap);
    textures.Read("props", t.props);
    return t;
}

// The empty list is static because a reference to it is returned; the caller's loop then simply
// runs zero times. A null or discarded document ends up here too.
const engine::Json& List(const engine::Json& doc, const char* name, const std::string& file) {
    static const engine::Json kNone = engine::Json::array();
    if (doc.is_object() && doc.contains(name) && doc[name].is_array()) return doc[name];
    engine::Log::Error(kArea, file, ": no list \"", name, "\"");
    return kNone;
}
}  // namespace

Catalogue Catalogue::Read(const engine::Json& doc, const std::string& file) {
    Catalogue c;
    const engine::Json& balls = List(doc, "balls", file);
    for (size_t i = 0; i < balls.size(); ++i) {
        // The index is the place in the file, which can be ahead of the place in balls_ once an
        // entry has been dropped.
        std::string where = file + ": balls[" + std::to_string(i) + "]";
        std::optional<PrizeInfo> item = ReadItem(balls[i], where);
        if (!item) continue;
        Ball b;
        b.item = std::move(*item);
        EntryReader r(balls[i], where);
        r.Read("texture", b.texture);
        std::string trail;
        r.Read("trail", trail);
        // Any other text, or none, leaves the trail non-exclusive without a warning.
        b.exclusiveTrail = trail == "exclusive";
        c.balls_.push_back(std::move(b));
    }
    const engine::Json& tables = List(doc, "tables", file);
    for (size_t i = 0; i < tables.size(); ++i) {
        std::string where = file + ": tables[" + std::to_string(i) + "]";
        if (std::optional<PrizeInfo> item = ReadItem(tables[i], where))
            c.tables_.push_back(ReadTable(tables[i], std::move(*item), where));
    }
    std::string otherBall;
    if (doc.is_object() && doc.contains("otherBalls") && doc["otherBalls"].is_string())
        otherBall = doc["otherBalls"].get<std::string>();
    bool found = false;
    // The loop doesn't stop at a match, so if two balls share the name the later one is copied,
    // while FindBall returns the first.
    for (const Ball& b : c.balls_)
        if (b.item.name == otherBall) {
            c.otherBall_ = b;
            found = true;
        }
    if (!found) engine::Log::Error(kArea, file, ": \"otherBalls\" names no ball of the list");
    // Unlike "otherBalls", which is a name, this is a whole entry: it needs a name of its own and
    // doesn't appear in tables().
    if (doc.is_object() && doc.contains("otherTables")) {
        std::string where = file + ": otherTables";
        if (std::optional<PrizeInfo> item = ReadItem(doc["otherTables"], where))
            c.otherTable_ = ReadTable(doc["otherTables"], std::move(*item), where);
    } else {
        engine::Log::Error(kArea, file, ": no \"otherTables\"");
    }
    if (doc.is_object() && doc.contains("prizeTitles")) {
        const engine::Json& titles = doc["prizeTitles"];
        if (!titles.is_object()) engine::Log::Warning(kArea, file, ": \"prizeTitles\" is not an object");
        else
            for (auto it = titles.begin(); it != titles.end(); ++it) {
                if (it.value().is_string()) c.prizeTitles_[it.key()] = it.value().get<std::string>();
                else engine::Log::Warning(kArea, file, ": prizeTitles \"", it.key(), "\" is not a text");
            }
    }
    return c;
}

// The static is filled once, by the first call. Parsing is told not to throw, so a damaged file
// yields a discarded value; Read finds no object in it, logs the lists as absent and returns a
// catalogue with empty lists.
const Catalogue& Catalogue::Game() {
    static const Catalogue game = [] {
        auto asset = engine::Resources::Load<engine::TextAsset>(kResource);
        std::string file = std::string(kResource) + ".json";
        if (!asset) return Read(engine::Json(), file);
        engine::Json doc = engine::Json::parse(asset->text(), nullptr, false);
        if (doc.is_discarded()) engine::Log::Error(kArea, file, ": not a JSON document");
        return Read(doc, file);
    }();
    return game;
}

// The result refers into the catalogue, so it is good for as long as the catalogue is; the one
// from Game lasts until the program ends.
const Catalogue::Ball& Catalogue::FindBall(const std::string& name) const {
    for (const Ball& b : balls_)
        if (b.item.name == name) return b;
    return otherBall_;
}

// Without a title, the argument itself comes back by reference, so a caller that passes a
// temporary must copy the result within the same statement.
const std::string& Catalogue::PrizeTitle(const std::string& name) const {
    auto it = prizeTitles_.find(name);
    return it == prizeTitles_.end() ? name : it->second;
}

const Catalogue::Table& Catalogue::FindTable(const std::string& name) const {
    for (const Table& t : tables_)
        if (t.item.name == name) return t;
    return otherTable_;
}

}  // namespace pellark
