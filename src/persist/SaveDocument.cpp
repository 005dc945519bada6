/*
 * Converts between the game's record and its XML document with pugixml. Parse turns text into a
 * document, FillGameData validates that document and loads it into a record, FillXml writes a
 * record into an existing template, and ToString serialises the result. Both fill methods find
 * elements through one shared set of compiled XPath queries. Each checks what it needs before
 * changing its target, so a refused document or template leaves the target as it was.
 */
#include "persist/SaveDocument.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>

namespace pellark {
namespace {

// Compiling an XPath expression costs more than running it, so the queries are compiled once and
// kept. A change of layout has to be made here, and in the default template as well.
struct Paths {
    pugi::xpath_query primaryAccount{"/Data/PrimaryAccount"};
    pugi::xpath_query creationDate{"/Data/CreationDate"};
    pugi::xpath_query tickets{"/Data/Stats/Tickets"};
    pugi::xpath_query gamesPlayed{"/Data/Stats/GamesPlayed"};
    pugi::xpath_query highScore{"/Data/Stats/HighScore"};
    pugi::xpath_query items{"/Data/Items"};
    pugi::xpath_query item{"/Data/Items/Item"};
};

// The static is built on the first call, and the language makes that initialisation happen once
// even with several threads.
const Paths& paths() {
    static const Paths p;
    return p;
}

// Gives the first match in document order, or a null node, which tests false, when nothing
// matches.
pugi::xml_node Select(const pugi::xml_document& doc, const pugi::xpath_query& q) {
    return doc.select_node(q).node();
}

// Text that is empty or all white space gives an empty view. The result points into the caller's
// characters, so it must not outlive them.
std::string_view Trim(std::string_view s) {
    constexpr std::string_view space = " \t\r\n\v\f";
    size_t b = s.find_first_not_of(space);
    if (b == std::string_view::npos) return {};
    return s.substr(b, s.find_last_not_of(space) - b + 1);
}

template <typename Int>
std::optional<Int> ParseInt(std::string_view text) {
    std::string_view s = Trim(text);
    // std::from_chars accepts a minus sign but no plus, so a plus is removed by hand. The digit
    // check after it keeps "+-5" from being read as -5.
    if (!s.empty() && s.front() == '+') {
        s.remove_prefix(1);
        if (s.empty() || s.front() < '0' || s.front() > '9') return std::nullopt;
    }
    Int value{};
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Requiring the parse to stop at the very end rejects "12x", which from_chars alone would read
    // as 12.
    if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    return value;
}

// A count: decimal digits with an optional sign. Too many digits for 64 bits saturate, and the value is
// then brought into [0, int32 max]; `clamped` tells whether it had to be.
std::optional<int32_t> ParseCount(std::string_view text, bool& clamped) {
    std::string_view s = Trim(text);
    bool negative = !s.empty() && s.front() == '-';
    // The sign is taken off before the digit check, so "-" alone and "--5" are both refused.
    if (!s.empty() && (s.front() == '-' || s.front() == '+')) s.remove_prefix(1);
    if (s.empty()) return std::nullopt;
    for (char c : s)
        if (c < '0' || c > '9') return std::nullopt;
    int64_t value = 0;
    auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    // Saturating keeps an overlong number usable instead of refusing the document. Negating the
    // int64 maximum is still in range, because the int64 minimum lies one further from zero.
    if (ec == std::errc::result_out_of_range) value = std::numeric_limits<int64_t>::max();
    else if (ec != std::errc() || end != s.data() + s.size()) return std::nullopt;
    if (negative) value = -value;
    constexpr int64_t kMax = std::numeric_limits<int32_t>::max();
    // "-5" becomes 0 and "3000000000" becomes 2147483647, both flagged; "-0" becomes 0 without the
    // flag.
    clamped = value < 0 || value > kMax;
    return static_cast<int32_t>(value < 0 ? 0 : value > kMax ? kMax : value);
}

std::optional<bool> ParseBool(std::string_view text) {
    std::string_view s = Trim(text);
    // Setting bit 0x20 lower-cases an ASCII letter, as 'T' (0x54) becomes 't' (0x74). The second
    // argument must therefore already be in lower case.
    auto equalsNoCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) return false;
        for (size_t i = 0; i < a.size(); ++i)
            if ((a[i] | 0x20) != b[i]) return false;
        return true;
    };
    if (equalsNoCase(s, "true")) return true;
    if (equalsNoCase(s, "false")) return false;
    return std::nullopt;
}

// pugixml may hand over its output in several pieces, so each call appends.
struct StringWriter : pugi::xml_writer {
    std::string out;
    void write(const void* data, size_t size) override { out.append(static_cast<const char*>(data), size); }
};

}  // namespace

std::optional<pugi::xml_document> SaveDocument::Parse(std::string_view text) {
    // The account text must read back exactly as it was written: the writer does not escape a carriage
    // return, so line ends are not folded, and an element holding only white space keeps it.
    constexpr unsigned options = (pugi::parse_default | pugi::parse_ws_pcdata_single) & ~pugi::parse_eol;
    pugi::xml_document doc;
    // load_buffer parses its own copy of the bytes, so the document stays valid after `text` is
    // gone.
    if (!doc.load_buffer(text.data(), text.size(), options, pugi::encoding_utf8)) return std::nullopt;
    return doc;
}

bool SaveDocument::FillGameData(const pugi::xml_document& doc, GameDataVO& gameData, FillReport* report) {
    FillReport local;
    // Writing to a local report when the caller passes none spares the code below a null check at
    // each use.
    FillReport& r = report ? *report : local;
    // Clears what an earlier fill left in a reused report.
    r = {};
    auto reject = [&r](std::string why) {
        r.problem = std::move(why);
        return false;
    };
    const Paths& p = paths();
    pugi::xml_node account = Select(doc, p.primaryAccount);
    pugi::xml_node tickets = Select(doc, p.tickets);
    pugi::xml_node games = Select(doc, p.gamesPlayed);
    pugi::xml_node best = Select(doc, p.highScore);
    if (!account) return reject("it has no PrimaryAccount");
    if (!tickets || !games || !best) return reject("its Stats lack Tickets, GamesPlayed or HighScore");

    // Read into a copy so that a bad value further down cannot leave the record half filled.
    GameDataVO filled = gameData;
    filled.primaryAccount = account.text().get();
    // A document without a CreationDate gives a default date rather than keeping the one already
    // in the record; a date that is present but unreadable refuses the document.
    filled.accountCreationDate = DateTime();
    if (pugi::xml_node date = Select(doc, p.creationDate)) {
        std::optional<int64_t> binary = ParseInt<int64_t>(date.text().get());
        std::optional<DateTime> decoded = binary ? DateTime::FromBinary(*binary) : std::nullopt;
        if (!decoded) return reject(std::string("its CreationDate \"") + date.text().get() + "\" is not a date");
        filled.accountCreationDate = *decoded;
    }
    // These pointers and the nodes below are paired by index, so both lists must keep the same
    // order.
    int32_t* counters[] = {&filled.stats.tickets, &filled.stats.gamesplayed, &filled.stats.highscore};
    const pugi::xml_node nodes[] = {tickets, games, best};
    for (size_t i = 0; i < std::size(nodes); ++i) {
        bool clamped = false;
        std::optional<int32_t> value = ParseCount(nodes[i].text().get(), clamped);
        if (!value)
            return reject(std::string("its ") + nodes[i].name() + " \"" + nodes[i].text().get() + "\" is not a number");
        // The report quotes the text as it stood in the document, such as "Tickets -5", because
        // the stored value no longer shows it.
        if (clamped) r.clamped.push_back(std::string(nodes[i].name()) + " " + nodes[i].text().get());
        *counters[i] = *value;
    }

    // The items go into the copy one by one, so an error in the last one still discards those
    // before it.
    for (const pugi::xpath_node& x : doc.select_nodes(p.item)) {
        pugi::xml_attribute id = x.node().attribute("id");
        std::optional<bool> owned = ParseBool(x.node().text().get());
        if (!id) return reject("an Item has no id");
        if (!owned)
            return reject(std::string("its Item \"") + id.value() + "\" is \"" + x.node().text().get() +
                          "\", neither True nor False");
        filled.AddItem(id.value(), *owned);
    }
    // The only write to the caller's record, reached once everything has been read.
    gameData = std::move(filled);
    return true;
}

bool SaveDocument::FillXml(const GameDataVO& vo, pugi::xml_document& templ) {
    const Paths& p = paths();
    pugi::xml_node account = Select(templ, p.primaryAccount);
    pugi::xml_node date = Select(templ, p.creationDate);
    pugi::xml_node tickets = Select(templ, p.tickets);
    pugi::xml_node games = Select(templ, p.gamesPlayed);
    pugi::xml_node best = Select(templ, p.highScore);
    // Tested before the first set below, so a template lacking an element is not left partly
    // written. An Items element without any Item passes.
    if (!account || !date || !tickets || !games || !best || !Select(templ, p.items)) return false;

    account.text().set(vo.primaryAccount.c_str());
    // Stored as the decimal form of the date's binary number, which FillGameData parses as int64
    // and gives to FromBinary.
    date.text().set(std::to_string(vo.accountCreationDate.ToBinary()).c_str());
    tickets.text().set(std::to_string(vo.stats.tickets).c_str());
    games.text().set(std::to_string(vo.stats.gamesplayed).c_str());
    best.text().set(std::to_string(vo.stats.highscore).c_str());
    for (const pugi::xpath_node& x : templ.select_nodes(p.item)) {
        pugi::xml_node item = x.node();
        item.text().set(vo.GetItemState(item.attribute("id").value()) ? "True" : "False");
    }
    return true;
}

std::string SaveDocument::ToString(const pugi::xml_document& doc) {
    StringWriter writer;
    doc.save(writer, "", pugi::format_raw, pugi::encoding_utf8);
    // `out` is a member, so a plain return would copy it; the move hands over the buffer.
    return std::move(writer.out);
}

}  // namespace pellark
