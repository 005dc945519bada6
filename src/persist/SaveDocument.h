#pragma once
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "persist/GameDataVO.h"

namespace pellark {

// The XML form of the save record:
//   <Data><PrimaryAccount/><CreationDate/><Stats><Tickets/><GamesPlayed/><HighScore/></Stats>
//         <Items><Item id="...">True|False</Item>...</Items></Data>
// Elements are found by path, so their order is the template's.
class SaveDocument {
public:
    // How a fill went, for the log.
    struct FillReport {
        std::string problem;               // why the document was not taken; empty when it was
        std::vector<std::string> clamped;  // counters out of range that were brought into it
    };

    // The text is UTF-8 whatever an XML declaration names; none when it is not well-formed.
    static std::optional<pugi::xml_document> Parse(std::string_view text);
    // Fills `gameData` from `doc` and returns true, or returns false and leaves it untouched when an
    // element is missing or a number, date or flag does not read. A counter beyond the range of a
    // count (below 0, above the int32 limit) is brought to the nearest end of it. Items the document
    // does not name keep their values.
    static bool FillGameData(const pugi::xml_document& doc, GameDataVO& gameData, FillReport* report = nullptr);
    // Writes the record into the elements of `templ`; only the items the template lists are written.
    // False, with nothing written, when the template lacks an element of the layout.
    static bool FillXml(const GameDataVO& vo, pugi::xml_document& templ);
    // Without indentation.
    static std::string ToString(const pugi::xml_document& doc);
};

}  // namespace pellark
