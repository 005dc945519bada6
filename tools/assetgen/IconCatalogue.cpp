// The icons of the prize catalogue: the balls' and tables' paths from the
// game's catalogue file; a prize's icon is its folder + name:
// "Classic/Icons/Common/" for the six games-played rewards,
// "Classic/Icons/Prizes/" for the priced prizes.
#include "GameCatalogue.h"
#include "Icons.h"

namespace assetgen {
namespace {

const std::string kCommon = "Classic/Icons/Common/";
const std::string kPrizes = "Classic/Icons/Prizes/";

// A ball's or a table's icon goes where the game's catalogue says.
IconEntry Ball(std::string label, uint32_t colour, std::string skin) {
  std::string path = BallIcon(skin);
  return {std::move(path), std::move(label), colour, IconKind::Ball, std::move(skin)};
}
IconEntry Table(std::string label, uint32_t colour, std::string theme) {
  std::string path = TableIcon(theme);
  return {std::move(path), std::move(label), colour, IconKind::Table, std::move(theme)};
}
IconEntry Prize(const std::string& folder, const std::string& name, std::string label, uint32_t colour,
                std::string pictogram, uint32_t tint) {
  return {folder + name, std::move(label), colour, IconKind::Prize, std::move(pictogram), tint};
}

std::vector<IconEntry> Make() {
  return {
      // Balls (the catalogue's balls; entry 1, free tickets, has no icon).
      Ball("Classic", 0x78909c, "Classic"),
      Ball("Bling", 0xad1457, "Bling"),
      Ball("Eight Ball", 0x2e7d32, "EightBall"),
      Ball("Eyeball", 0x00695c, "Eyeball"),
      Ball("Giant\nMarble", 0x0277bd, "GiantMarble"),
      Ball("Mini\nBowling", 0x4527a0, "MiniBowling"),
      Ball("PL Smiley", 0xef6c00, "PLSmiley"),
      Ball("Plasma", 0x4a148c, "Plasma"),
      Ball("Rainbow", 0x0288d1, "Rainbow"),
      Ball("Red White", 0x37474f, "RedWhite"),
      Ball("Starfish", 0x00838f, "Starfish"),
      Ball("Zebra", 0xc62828, "Zebra"),
      Ball("Diamond", 0x1a237e, "ExclusiveDiamond"),
      Ball("Disco Gold", 0x6a1b9a, "ExclusiveDiscoGold"),
      Ball("Shield", 0xb71c1c, "ExclusiveShield"),
      Ball("Anchor", 0x5d4037, "PirateAnchor"),
      Ball("Cannonball", 0x8d6e63, "PirateCannonBall"),
      Ball("Coin", 0x4e342e, "PirateCoin"),
      Ball("Compass", 0x00695c, "PirateCompass"),
      Ball("Gem", 0x3e2723, "PirateGem"),
      Ball("Hook", 0x6d4c41, "PirateHook"),
      Ball("Mermaid", 0x283593, "PirateMermaid"),
      Ball("Parrot", 0x2e7d32, "PirateParrot"),
      Ball("Ruby", 0x263238, "PirateRuby"),
      Ball("Seaweed", 0x795548, "PirateSeaweed"),
      Ball("Ship Wheel", 0x1565c0, "PirateShipwheel"),
      Ball("Swords", 0x455a64, "PirateSword"),
      Ball("Treasure\nMap", 0x6d4c41, "PirateTreasureMap"),
      Ball("Pirate\nSmiley", 0x1e3a5f, "PiratePLSmiley"),

      // Tables (the catalogue's tables; entry 1 has no icon).
      Table("Sports", 0x1b5e20, "Sports"),
      Table("Classic", 0x8e0e1f, "Classic"),
      Table("Quorvane", 0x311052, "Quorvane"),
      Table("Pirate", 0x3e2614, "Pirate"),

      // Prizes (the catalogue's prizes, entries 1-65).
      Prize(kCommon, "prize_candy_cottoncandy_blue", "Cotton Candy\nBlue", 0x0288d1, "cottoncandy", 0x81d4fa),
      Prize(kPrizes, "prize_candy_cottoncandy_pink", "Cotton Candy\nPink", 0xc2185b, "cottoncandy", 0xf8bbd0),
      Prize(kPrizes, "prize_candy_giantlollipop_rainbow", "Giant\nLollipop", 0x7b1fa2, "lollipop", 0xffffff),
      Prize(kCommon, "prize_candy_jawbreakers", "Jawbreakers", 0x00897b, "jawbreakers", 0xffffff),
      Prize(kCommon, "prize_costume_goatee", "Goatee", 0x6d4c41, "goatee", 0x3e2723),
      Prize(kPrizes, "prize_costume_handlebar_mustache", "Handlebar\nMustache", 0x8d6e63, "mustache", 0x212121),
      Prize(kPrizes, "prize_costume_oldschool", "Old School", 0x5d4037, "disguise", 0x212121),
      Prize(kPrizes, "prize_eyewear_3Dglasses_white", "3D Glasses", 0x455a64, "glasses3d", 0xfafafa),
      Prize(kPrizes, "prize_eyewear_glasses_rainbow", "Rainbow\nGlasses", 0x3949ab, "glassesrainbow", 0xffffff),
      Prize(kPrizes, "prize_gags_fakedoodoo", "Fake\nDoo-Doo", 0x689f38, "doodoo", 0x6d4c41),
      Prize(kPrizes, "prize_gags_fingertraps", "Finger\nTraps", 0xf57c00, "fingertrap", 0xffeb3b),
      Prize(kPrizes, "prize_gags_foamfinger_number1", "Foam Finger\n#1", 0x1565c0, "foamfinger", 0xffc107),
      Prize(kPrizes, "prize_gags_windupteeth", "Wind-Up\nTeeth", 0x00838f, "teeth", 0xfafafa),
      Prize(kPrizes, "prize_jewelry_jellybracelet_hot", "Jelly Bracelet\nHot", 0xad1457, "bracelet", 0xff5252),
      Prize(kPrizes, "prize_jewelry_jellybracelet_neon", "Jelly Bracelet\nNeon", 0x283593, "bracelet", 0x76ff03),
      Prize(kPrizes, "prize_jewlery_rainbow_bracelet", "Rainbow\nBracelet", 0x4527a0, "braceletrainbow", 0xffffff),
      Prize(kCommon, "prize_misc_goldtrophy_cup", "Gold Trophy", 0x1a237e, "trophy", 0xffc107),
      Prize(kPrizes, "prize_misc_jumpingrope_classic", "Jump Rope\nClassic", 0xc62828, "jumprope", 0xf3e6c8),
      Prize(kPrizes, "prize_misc_jumpingrope_sport", "Jump Rope\nSport", 0x2e7d32, "jumprope", 0xffffff),
      Prize(kPrizes, "prize_misc_laserpointer_doublebutton", "Laser Pointer\nDouble", 0x37474f, "laser2", 0xb0bec5),
      Prize(kPrizes, "prize_misc_laserpointer_singlebutton", "Laser Pointer\nSingle", 0x263238, "laser1", 0xb0bec5),
      Prize(kPrizes, "prize_toys_footbag_rainbow", "Rainbow\nFootbag", 0x00695c, "footbag", 0xffffff),
      Prize(kPrizes, "prize_toys_frisbee_blue", "Frisbee\nBlue", 0x0d47a1, "frisbee", 0x42a5f5),
      Prize(kPrizes, "prize_toys_frisbee_green", "Frisbee\nGreen", 0x1b5e20, "frisbee", 0x66bb6a),
      Prize(kCommon, "prize_toys_frisbee_red", "Frisbee\nRed", 0x7f0000, "frisbee", 0xef5350),
      Prize(kPrizes, "prize_toys_plasticdinosaur_blue", "Dinosaur\nBlue", 0x006064, "dinosaur", 0x29b6f6),
      Prize(kPrizes, "prize_toys_plasticdinosaur_brown", "Dinosaur\nBrown", 0x33691e, "dinosaur", 0x8d6e63),
      Prize(kPrizes, "prize_toys_plasticsoldier_paratrooper", "Paratrooper", 0x0277bd, "paratrooper", 0x558b2f),
      Prize(kPrizes, "prize_toys_rubberducky_white", "Rubber Ducky\nWhite", 0x0097a7, "duck", 0xfafafa),
      Prize(kPrizes, "prize_toys_rubberducky_yellow", "Rubber Ducky\nYellow", 0x1976d2, "duck", 0xffeb3b),
      Prize(kPrizes, "prize_toys_scarfbear_blue", "Scarf Bear\nBlue", 0x1565c0, "bear", 0x42a5f5),
      Prize(kPrizes, "prize_toys_scarfbear_brown", "Scarf Bear\nBrown", 0x4e342e, "bear", 0xa1887f),
      Prize(kCommon, "prize_toys_scarfbear_green", "Scarf Bear\nGreen", 0x1b5e20, "bear", 0x66bb6a),
      Prize(kPrizes, "prize_toys_scarfbear_purple", "Scarf Bear\nPurple", 0x4a148c, "bear", 0xba68c8),
      Prize(kPrizes, "prize_toys_scarfbear_red", "Scarf Bear\nRed", 0x8e0000, "bear", 0xef5350),
      Prize(kPrizes, "prize_toys_toycar_convertible_gold", "Gold\nConvertible", 0x263238, "car", 0xffc107),
      Prize(kPrizes, "prize_pirate_accessories_compass", "Compass", 0x4e342e, "compass", 0xf3e6c4),
      Prize(kPrizes, "prize_pirate_accessories_flask", "Flask", 0x37474f, "flask", 0xb0bec5),
      Prize(kPrizes, "prize_pirate_accessories_telescope", "Telescope", 0x3e2723, "telescope", 0xd4a52a),
      Prize(kPrizes, "prize_pirate_accessories_treasuremap", "Treasure\nMap", 0x5d4037, "map", 0xe9d6a8),
      Prize(kPrizes, "prize_pirate_clothing_bandana_black", "Bandana\nBlack", 0x8d6e63, "bandana", 0x212121),
      Prize(kPrizes, "prize_pirate_clothing_bandana_red", "Bandana\nRed", 0x5d4037, "bandana", 0xd32f2f),
      Prize(kPrizes, "prize_pirate_clothing_eyepatch_fancy", "Eyepatch\nFancy", 0x6a1b9a, "eyepatchfancy", 0x212121),
      Prize(kPrizes, "prize_pirate_clothing_eyepatch_standard", "Eyepatch", 0x795548, "eyepatch", 0x212121),
      Prize(kPrizes, "prize_pirate_clothing_hat_blackbeard", "Blackbeard\nHat", 0x8d6e63, "hatskull", 0x212121),
      Prize(kPrizes, "prize_pirate_clothing_hat_caribbean", "Caribbean\nHat", 0x00838f, "hat", 0x6d4c41),
      Prize(kPrizes, "prize_pirate_clothing_hat_governor", "Governor\nHat", 0x1a237e, "hatgold", 0x212121),
      Prize(kPrizes, "prize_pirate_footwear_boots_black", "Boots\nBlack", 0x8d6e63, "boot", 0x212121),
      Prize(kPrizes, "prize_pirate_footwear_boots_brown", "Boots\nBrown", 0x455a64, "boot", 0x6d4c41),
      Prize(kPrizes, "prize_pirate_footwear_pegleg", "Peg Leg", 0x37474f, "pegleg", 0xa1887f),
      Prize(kPrizes, "prize_pirate_ship_anchor", "Anchor", 0x0d47a1, "anchor", 0xcfd8dc),
      Prize(kPrizes, "prize_pirate_ship_cannon", "Cannon", 0x5d4037, "cannon", 0x37474f),
      Prize(kPrizes, "prize_pirate_ship_wheel", "Ship Wheel", 0x01579b, "wheel", 0x8d5a2b),
      Prize(kPrizes, "prize_pirate_treasure_chest", "Treasure\nChest", 0x00695c, "chest", 0x8d5a2b),
      Prize(kPrizes, "prize_pirate_treasure_chest_fancy", "Fancy\nChest", 0x4a148c, "chestfancy", 0xa0522d),
      Prize(kPrizes, "prize_pirate_treasure_coins", "Gold Coins", 0x3e2723, "coins", 0xffc107),
      Prize(kPrizes, "prize_pirate_treasure_trunk", "Trunk", 0x33691e, "trunk", 0x6d4c41),
      Prize(kPrizes, "prize_pirate_weapons_cannonball", "Cannonball", 0x8d6e63, "cannonball", 0x37474f),
      Prize(kPrizes, "prize_pirate_weapons_cannonball_stack", "Cannonball\nStack", 0x6d4c41, "cannonballs", 0x37474f),
      Prize(kPrizes, "prize_pirate_weapons_cutlass", "Cutlass", 0x7f0000, "cutlass", 0xcfd8dc),
      Prize(kPrizes, "prize_pirate_weapons_flintlick_fancy", "Flintlock\nFancy", 0x4a148c, "pistolfancy", 0x8d5a2b),
      Prize(kPrizes, "prize_pirate_weapons_flintlick_standard", "Flintlock", 0x455a64, "pistol", 0x6d4c41),
      Prize(kPrizes, "prize_pirate_weapons_grenadoes", "Grenadoes", 0xbf360c, "grenade", 0x263238),
      Prize(kPrizes, "prize_pirate_weapons_hookhand", "Hook Hand", 0x006064, "hook", 0xcfd8dc),
      Prize(kPrizes, "prize_pirate_weapons_hookhand_fancy", "Hook Hand\nFancy", 0x880e4f, "hookfancy", 0xffd54f),
  };
}

}  // namespace

const std::vector<IconEntry>& IconCatalogue() {
  static const std::vector<IconEntry> catalogue = Make();
  return catalogue;
}

}  // namespace assetgen
