#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Math.h"
#include "prizes/PrizeInfo.h"

namespace pellark {

// The ball skins and table themes, listed once in assets/GameData/Catalogue.json: what the prize
// screens sell (in their order), what the table is dressed in, and the HUD's score colour per table;
// with them the titles the prize lists show for every item, prizes included.
// A name the lists do not hold (a guarded preference that failed its check reads as empty) gets the
// "other" entry: the skin named by "otherBalls", the theme "otherTables".
class Catalogue {
public:
    struct Ball {
        PrizeInfo item;
        std::string texture;
        bool exclusiveTrail = false;
    };
    struct Table {
        PrizeInfo item;
        std::string cabinet, backboard, wallTile, floorTile, wallLightMap, floorLightMap, props;
        engine::Color scoreColour{220 / 255.0f, 220 / 255.0f, 220 / 255.0f, 1};
    };

    // The game's catalogue, read from its resource on first use. A file that is missing or damaged is
    // logged with the file and the field; what could be read of it stands.
    static const Catalogue& Game();
    // Reads a catalogue document; `file` names it in what is logged.
    static Catalogue Read(const engine::Json& document, const std::string& file);

    const std::vector<Ball>& balls() const { return balls_; }
    const std::vector<Table>& tables() const { return tables_; }
    const Ball& FindBall(const std::string& name) const;
    const Table& FindTable(const std::string& name) const;
    // The name a prize's cell shows; a prize the file gives no title keeps its own name.
    const std::string& PrizeTitle(const std::string& name) const;

private:
    std::vector<Ball> balls_;
    std::vector<Table> tables_;
    Ball otherBall_;
    Table otherTable_;
    std::map<std::string, std::string> prizeTitles_;
};

}  // namespace pellark
