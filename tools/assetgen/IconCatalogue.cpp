// The icons of the prize catalogue: the balls' and tables' paths from the
// game's catalogue file; a prize's icon is its folder + name:
// "Classic/Icons/Common/" for the six games-played rewards,
// "Classic/Icons/Prizes/" for the priced prizes. The names the player reads
// are the catalogue's titles, shown by the lists beside the icons.
#include "GameCatalogue.h"
#include "Icons.h"

namespace assetgen {
namespace {

// Builds the fixed list that tells the icon generator which pictures to draw and where each one
// goes. Three small helpers turn a table row into an IconEntry, Make lists the rows, and
// IconCatalogue builds that list on the first call and returns the same one afterwards. AddIcons
// then queues two jobs per entry, one at list size and one at zoom size, and MakeIcon uses the
// entry's kind to decide how its subject is looked up. Because the jobs refer to the entries
// instead of copying them, the list must stay in place until they have run.
const std::string kCommon = "Classic/Icons/Common/";
const std::string kPrizes = "Classic/Icons/Prizes/";

// A ball's or a table's icon goes where the game's catalogue says.
IconEntry Ball(uint32_t colour, std::string skin) {
  // The path has to be worked out while skin still holds its name, since the return line moves the
  // string into the entry.
  std::string path = BallIcon(skin);
  // The values follow the field order of IconEntry. Tint is left at its default of 0 because
  // MakeIcon reads it only for prizes.
  return {std::move(path), colour, IconKind::Ball, std::move(skin)};
}
// The theme must match a name in TableThemes exactly, or MakeIcon throws when the job runs.
// "Classic" names both a ball skin and a table theme; the kind keeps the two lookups apart.
IconEntry Table(uint32_t colour, std::string theme) {
  std::string path = TableIcon(theme);
  // Moving theme is fine here because the path no longer needs it; the string becomes the subject
  // that FindTableTheme searches for.
  return {std::move(path), colour, IconKind::Table, std::move(theme)};
}
// Unlike balls and tables, a prize spells out its own file name, and its pictogram is a separate
// key. Several prizes can therefore share one drawing: the three frisbees all use "frisbee" and
// differ in background and tint, such as 0x42a5f5 for the blue one and 0xef5350 for the red one.
IconEntry Prize(const std::string& folder, const std::string& name, uint32_t colour, std::string pictogram,
                uint32_t tint) {
  // Nothing is inserted between the two parts, so the folder must end in a slash: kCommon with
  // "prize_toys_frisbee_red" gives "Classic/Icons/Common/prize_toys_frisbee_red", and ZoomIconPath
  // later adds "_zoom" to that.
  return {folder + name, colour, IconKind::Prize, std::move(pictogram), tint};
}

// Lists the rows in the catalogue's order, balls first, then tables, then prizes. A new row needs
// a subject that the drawing code knows, because a wrong name is not noticed here but only when
// its icon is drawn.
std::vector<IconEntry> Make() {
  // The first number in a row is the tile's background and, for prizes, the last is the
  // pictogram's colour, both 0xRRGGBB. Prize names go into the resource path letter for letter,
  // including spellings such as "jewlery" and "flintlick", so editing one moves the written file
  // to another path.
  return {
      // Balls (the catalogue's balls; entry 1, free tickets, has no icon).
      Ball(0x78909c, "Classic"),
      Ball(0xad1457, "Bling"),
      Ball(0x2e7d32, "EightBall"),
      Ball(0x00695c, "Eyeball"),
      Ball(0x0277bd, "GiantMarble"),
      Ball(0x4527a0, "MiniBowling"),
      Ball(0xef6c00, "PLSmiley"),
      Ball(0x4a148c, "Plasma"),
      Ball(0x0288d1, "Rainbow"),
      Ball(0x37474f, "RedWhite"),
      Ball(0x00838f, "Starfish"),
      Ball(0xc62828, "Zebra"),
      Ball(0x1a237e, "ExclusiveDiamond"),
      Ball(0x6a1b9a, "ExclusiveDiscoGold"),
      Ball(0xb71c1c, "ExclusiveShield"),
      Ball(0x5d4037, "PirateAnchor"),
      Ball(0x8d6e63, "PirateCannonBall"),
      Ball(0x4e342e, "PirateCoin"),
      Ball(0x00695c, "PirateCompass"),
      Ball(0x3e2723, "PirateGem"),
      Ball(0x6d4c41, "PirateHook"),
      Ball(0x283593, "PirateMermaid"),
      Ball(0x2e7d32, "PirateParrot"),
      Ball(0x263238, "PirateRuby"),
      Ball(0x795548, "PirateSeaweed"),
      Ball(0x1565c0, "PirateShipwheel"),
      Ball(0x455a64, "PirateSword"),
      Ball(0x6d4c41, "PirateTreasureMap"),
      Ball(0x1e3a5f, "PiratePLSmiley"),

      // Tables (the catalogue's tables; entry 1 has no icon).
      Table(0x1b5e20, "Sports"),
      Table(0x8e0e1f, "Classic"),
      Table(0x311052, "Quorvane"),
      Table(0x3e2614, "Pirate"),

      // Prizes (the catalogue's prizes, entries 1-65).
      Prize(kCommon, "prize_candy_cottoncandy_blue", 0x0288d1, "cottoncandy", 0x81d4fa),
      Prize(kPrizes, "prize_candy_cottoncandy_pink", 0xc2185b, "cottoncandy", 0xf8bbd0),
      Prize(kPrizes, "prize_candy_giantlollipop_rainbow", 0x7b1fa2, "lollipop", 0xffffff),
      Prize(kCommon, "prize_candy_jawbreakers", 0x00897b, "jawbreakers", 0xffffff),
      Prize(kCommon, "prize_costume_goatee", 0x6d4c41, "goatee", 0x3e2723),
      Prize(kPrizes, "prize_costume_handlebar_mustache", 0x8d6e63, "mustache", 0x212121),
      Prize(kPrizes, "prize_costume_oldschool", 0x5d4037, "disguise", 0x212121),
      Prize(kPrizes, "prize_eyewear_3Dglasses_white", 0x455a64, "glasses3d", 0xfafafa),
      Prize(kPrizes, "prize_eyewear_glasses_rainbow", 0x3949ab, "glassesrainbow", 0xffffff),
      Prize(kPrizes, "prize_gags_fakedoodoo", 0x689f38, "doodoo", 0x6d4c41),
      Prize(kPrizes, "prize_gags_fingertraps", 0xf57c00, "fingertrap", 0xffeb3b),
      Prize(kPrizes, "prize_gags_foamfinger_number1", 0x1565c0, "foamfinger", 0xffc107),
      Prize(kPrizes, "prize_gags_windupteeth", 0x00838f, "teeth", 0xfafafa),
      Prize(kPrizes, "prize_jewelry_jellybracelet_hot", 0xad1457, "bracelet", 0xff5252),
      Prize(kPrizes, "prize_jewelry_jellybracelet_neon", 0x283593, "bracelet", 0x76ff03),
      Prize(kPrizes, "prize_jewlery_rainbow_bracelet", 0x4527a0, "braceletrainbow", 0xffffff),
      Prize(kCommon, "prize_misc_goldtrophy_cup", 0x1a237e, "trophy", 0xffc107),
      Prize(kPrizes, "prize_misc_jumpingrope_classic", 0xc62828, "jumprope", 0xf3e6c8),
      Prize(kPrizes, "prize_misc_jumpingrope_sport", 0x2e7d32, "jumprope", 0xffffff),
      Prize(kPrizes, "prize_misc_laserpointer_doublebutton", 0x37474f, "laser2", 0xb0bec5),
      Prize(kPrizes, "prize_misc_laserpointer_singlebutton", 0x263238, "laser1", 0xb0bec5),
      Prize(kPrizes, "prize_toys_footbag_rainbow", 0x00695c, "footbag", 0xffffff),
      Prize(kPrizes, "prize_toys_frisbee_blue", 0x0d47a1, "frisbee", 0x42a5f5),
      Prize(kPrizes, "prize_toys_frisbee_green", 0x1b5e20, "frisbee", 0x66bb6a),
      Prize(kCommon, "prize_toys_frisbee_red", 0x7f0000, "frisbee", 0xef5350),
      Prize(kPrizes, "prize_toys_plasticdinosaur_blue", 0x006064, "dinosaur", 0x29b6f6),
      Prize(kPrizes, "prize_toys_plasticdinosaur_brown", 0x33691e, "dinosaur", 0x8d6e63),
      Prize(kPrizes, "prize_toys_plasticsoldier_paratrooper", 0x0277bd, "paratrooper", 0x558b2f),
      Prize(kPrizes, "prize_toys_rubberducky_white", 0x0097a7, "duck", 0xfafafa),
      Prize(kPrizes, "prize_toys_rubberducky_yellow", 0x1976d2, "duck", 0xffeb3b),
      Prize(kPrizes, "prize_toys_scarfbear_blue", 0x1565c0, "bear", 0x42a5f5),
      Prize(kPrizes, "prize_toys_scarfbear_brown", 0x4e342e, "bear", 0xa1887f),
      Prize(kCommon, "prize_toys_scarfbear_green", 0x1b5e20, "bear", 0x66bb6a),
      Prize(kPrizes, "prize_toys_scarfbear_purple", 0x4a148c, "bear", 0xba68c8),
      Prize(kPrizes, "prize_toys_scarfbear_red", 0x8e0000, "bear", 0xef5350),
      Prize(kPrizes, "prize_toys_toycar_convertible_gold", 0x263238, "car", 0xffc107),
      Prize(kPrizes, "prize_pirate_accessories_compass", 0x4e342e, "compass", 0xf3e6c4),
      Prize(kPrizes, "prize_pirate_accessories_flask", 0x37474f, "flask", 0xb0bec5),
      Prize(kPrizes, "prize_pirate_accessories_telescope", 0x3e2723, "telescope", 0xd4a52a),
      Prize(kPrizes, "prize_pirate_accessories_treasuremap", 0x5d4037, "map", 0xe9d6a8),
      Prize(kPrizes, "prize_pirate_clothing_bandana_black", 0x8d6e63, "bandana", 0x212121),
      Prize(kPrizes, "prize_pirate_clothing_bandana_red", 0x5d4037, "bandana", 0xd32f2f),
      Prize(kPrizes, "prize_pirate_clothing_eyepatch_fancy", 0x6a1b9a, "eyepatchfancy", 0x212121),
      Prize(kPrizes, "prize_pirate_clothing_eyepatch_standard", 0x795548, "eyepatch", 0x212121),
      Prize(kPrizes, "prize_pirate_clothing_hat_blackbeard", 0x8d6e63, "hatskull", 0x212121),
      Prize(kPrizes, "prize_pirate_clothing_hat_caribbean", 0x00838f, "hat", 0x6d4c41),
      Prize(kPrizes, "prize_pirate_clothing_hat_governor", 0x1a237e, "hatgold", 0x212121),
      Prize(kPrizes, "prize_pirate_footwear_boots_black", 0x8d6e63, "boot", 0x212121),
      Prize(kPrizes, "prize_pirate_footwear_boots_brown", 0x455a64, "boot", 0x6d4c41),
      Prize(kPrizes, "prize_pirate_footwear_pegleg", 0x37474f, "pegleg", 0xa1887f),
      Prize(kPrizes, "prize_pirate_ship_anchor", 0x0d47a1, "anchor", 0xcfd8dc),
      Prize(kPrizes, "prize_pirate_ship_cannon", 0x5d4037, "cannon", 0x37474f),
      Prize(kPrizes, "prize_pirate_ship_wheel", 0x01579b, "wheel", 0x8d5a2b),
      Prize(kPrizes, "prize_pirate_treasure_chest", 0x00695c, "chest", 0x8d5a2b),
      Prize(kPrizes, "prize_pirate_treasure_chest_fancy", 0x4a148c, "chestfancy", 0xa0522d),
      Prize(kPrizes, "prize_pirate_treasure_coins", 0x3e2723, "coins", 0xffc107),
      Prize(kPrizes, "prize_pirate_treasure_trunk", 0x33691e, "trunk", 0x6d4c41),
      Prize(kPrizes, "prize_pirate_weapons_cannonball", 0x8d6e63, "cannonball", 0x37474f),
      Prize(kPrizes, "prize_pirate_weapons_cannonball_stack", 0x6d4c41, "cannonballs", 0x37474f),
      Prize(kPrizes, "prize_pirate_weapons_cutlass", 0x7f0000, "cutlass", 0xcfd8dc),
      Prize(kPrizes, "prize_pirate_weapons_flintlick_fancy", 0x4a148c, "pistolfancy", 0x8d5a2b),
      Prize(kPrizes, "prize_pirate_weapons_flintlick_standard", 0x455a64, "pistol", 0x6d4c41),
      Prize(kPrizes, "prize_pirate_weapons_grenadoes", 0xbf360c, "grenade", 0x263238),
      Prize(kPrizes, "prize_pirate_weapons_hookhand", 0x006064, "hook", 0xcfd8dc),
      Prize(kPrizes, "prize_pirate_weapons_hookhand_fancy", 0x880e4f, "hookfancy", 0xffd54f),
  };
}

}  // namespace

const std::vector<IconEntry>& IconCatalogue() {
  // A function-local static is initialised once, even if several threads arrive together, and
  // lives until the program ends. AddIcons captures references to these elements in jobs that run
  // later, so returning a fresh vector instead would leave those references dangling.
  static const std::vector<IconEntry> catalogue = Make();
  // Handing out a const reference avoids copying the 98 entries and keeps callers from changing or
  // reallocating the list.
  return catalogue;
}

}  // namespace assetgen
