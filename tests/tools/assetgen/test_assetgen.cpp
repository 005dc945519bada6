// Runs the asset generator twice into temporary folders and checks the
// result: every resource path the game names exists and loads, runs are
// byte-identical, pictures that must differ do, loops are seamless.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// ---------------------------------------------------------------------------
// The resource paths the game loads, written out once more here, and those the generator chose
// for props and sprites.

const std::vector<std::string> kTableTextures = {
    // Table themes: cabinet, backboard, wall tile, floor tile.
    "Classic/Textures/Table/Pirate/table_tex_cabinet_pirate",
    "Classic/Textures/Table/Pirate/table_tex_backboard_pirate",
    "Classic/Textures/Table/Pirate/backdrop_pirate_wall_tile",
    "Classic/Textures/Table/Pirate/backdrop_pirate_floor_tile",
    "Classic/Textures/Table/Quorvane/table_tex_cabinet_quorvane",
    "Classic/Textures/Table/Quorvane/table_tex_backboard_quorvane",
    "Classic/Textures/Table/Quorvane/backdrop_quorvane_classic_wall_tile",
    "Classic/Textures/Table/Quorvane/backdrop_quorvane_classic_floor_tile",
    "Classic/Textures/Table/Classic/table_tex_cabinet_classic",
    "Classic/Textures/Table/Classic/table_tex_backboard_classic",
    "Classic/Textures/Table/Classic/backdrop_classic_wall_tile",
    "Classic/Textures/Table/Classic/backdrop_classic_floor_tile",
    "Classic/Textures/Table/Sports/table_tex_cabinet_sport",
    "Classic/Textures/Table/Sports/table_tex_backboard_sport",
    "Classic/Textures/Table/Sports/sport_wall_tile",
    "Classic/Textures/Table/Sports/backdrop_sport_floor_tile",
    "Jubilon/Textures/Table/MRVA_Classic/table_tex_cabinet_MRVA_classic_android",
    "Jubilon/Textures/Table/MRVA_Classic/table_tex_backboard_MRVA_classic_android",
    "Jubilon/Textures/Table/MRVA_Classic/MRVA_classic_wall_tile",
    "Jubilon/Textures/Table/MRVA_Classic/MRVA_classic_floor_tile_android",
};

// The wall and floor entries of kTableTextures once more, for the seam test. PicturePaths leaves
// this list out; adding it there would count those files twice and break the file count in the
// determinism test.
const std::vector<std::string> kTiles = {
    "Classic/Textures/Table/Pirate/backdrop_pirate_wall_tile",
    "Classic/Textures/Table/Pirate/backdrop_pirate_floor_tile",
    "Classic/Textures/Table/Quorvane/backdrop_quorvane_classic_wall_tile",
    "Classic/Textures/Table/Quorvane/backdrop_quorvane_classic_floor_tile",
    "Classic/Textures/Table/Classic/backdrop_classic_wall_tile",
    "Classic/Textures/Table/Classic/backdrop_classic_floor_tile",
    "Classic/Textures/Table/Sports/sport_wall_tile",
    "Classic/Textures/Table/Sports/backdrop_sport_floor_tile",
    "Jubilon/Textures/Table/MRVA_Classic/MRVA_classic_wall_tile",
    "Jubilon/Textures/Table/MRVA_Classic/MRVA_classic_floor_tile_android",
};

// These are held to the same size rules as the table textures, and must also be grey and fall off
// towards the corners.
const std::vector<std::string> kLightMaps = {
    "Classic/Textures/Lightmaps/lightmaps_standard/lightmap_standard_wall",
    "Classic/Textures/Lightmaps/lightmaps_standard/lightmap_standard_floor",
    "Classic/Textures/Lightmaps/lightmaps_theme_quorvane/lightmap_wall_quorvane",
    "Classic/Textures/Lightmaps/lightmaps_theme_quorvane/lightmap_floor_quorvane",
    "Classic/Textures/Lightmaps/lightmaps_theme_classic/lightmap_wall_classic",
    "Classic/Textures/Lightmaps/lightmaps_theme_classic/lightmap_floor_classic",
    "Classic/Textures/Lightmaps/lightmaps_theme_sport/lightmap_wall_sport",
    "Classic/Textures/Lightmaps/lightmaps_theme_sport/lightmap_floor_sport",
    "Jubilon/Textures/Lightmaps/lightmaps_theme_MRVA_classic/lightmap_wall_MRVA_classic",
    "Jubilon/Textures/Lightmaps/lightmaps_theme_MRVA_classic/lightmap_floor_MRVA_classic",
};

// Checked with the table textures for power-of-two sides, a width of at least 256 and an opaque
// centre.
const std::vector<std::string> kPropsTextures = {
    "Classic/Props/Textures/PirateProps",   "Classic/Props/Textures/QuorvaneProps",
    "Classic/Props/Textures/ClassicProps",  "Classic/Props/Textures/SportsProps",
    "Jubilon/Props/Textures/JubilonPropsMobile",
};

// Each of these must be twice as wide as high and differ in colour from all the others. With 29
// entries that makes 406 pairs, and a new skin is compared with every existing one. The spelling
// is part of the file path, so it has to match what the generator writes.
const std::vector<std::string> kBallTextures = {
    // Ball skins, in the game driver's order.
    "Classic/Textures/Ball/Classic/ball_tex_bling",
    "Classic/Textures/Ball/Classic/ball_tex_eightball",
    "Classic/Textures/Ball/Pirate/pirate_ball_eyeball",
    "Classic/Textures/Ball/Classic/ball_tex_giantmarble",
    "Classic/Textures/Ball/Classic/ball_tex_minibowling",
    "Classic/Textures/Ball/Classic/ball_PLSmiley",
    "Classic/Textures/Ball/Classic/ball_tex_plasma",
    "Classic/Textures/Ball/Classic/ball_tex_rainbow",
    "Classic/Textures/Ball/Classic/ball_tex_red_white",
    "Classic/Textures/Ball/Classic/ball_tex_zebra",
    "Classic/Textures/Ball/Pirate/pirate_ball_anchor",
    "Classic/Textures/Ball/Pirate/pirate_ball_cannonball",
    "Classic/Textures/Ball/Pirate/pirate_ball_coin",
    "Classic/Textures/Ball/Pirate/pirate_ball_compass",
    "Classic/Textures/Ball/Pirate/pirate_ball_gem",
    "Classic/Textures/Ball/Pirate/pirate_ball_hook",
    "Classic/Textures/Ball/Pirate/pirate_ball_mermaid",
    "Classic/Textures/Ball/Pirate/pirate_ball_parrot",
    "Classic/Textures/Ball/Pirate/pirate_ball_ruby",
    "Classic/Textures/Ball/Pirate/pirate_ball_seaweed",
    "Classic/Textures/Ball/Pirate/pirate_ball_shipwheel",
    "Classic/Textures/Ball/Pirate/pirate_ball_starfish",
    "Classic/Textures/Ball/Pirate/pirate_ball_sword",
    "Classic/Textures/Ball/Pirate/pirate_ball_treauremap",
    "Classic/Textures/Ball/Pirate/pirate_ball_PLSmiley",
    "Classic/Textures/Ball/exclusive balls/ball_tex_diamond",
    "Classic/Textures/Ball/exclusive balls/ball_tex_gold_disco",
    "Classic/Textures/Ball/exclusive balls/ball_tex_shield",
    "Textures/Ball/ball_tex_classic",
};

// Builds the icon list afresh on each call: balls and tables are written as whole paths, while a
// prize gets its folder from its games count. PicturePaths adds a "_zoom" partner for each entry,
// so one new icon here means two expected files.
std::vector<std::string> IconPaths() {
  std::vector<std::string> icons = {
      // The catalogue's balls (entry 1, free tickets, has no icon).
      "Common/Icons/ball_classic",
      "Classic/Icons/Balls/ball_bling",
      "Classic/Icons/Balls/ball_8ball",
      "Classic/Icons/Common/ball_eyeball",
      "Classic/Icons/Balls/ball_giantmarble",
      "Classic/Icons/Common/ball_bowling",
      "Classic/Icons/Balls/ball_PLSmiley",
      "Classic/Icons/Balls/ball_plasma",
      "Classic/Icons/Balls/ball_rainbow",
      "Classic/Icons/Common/ball_redwhite",
      "Classic/Icons/Balls/ball_starfish",
      "Classic/Icons/Balls/ball_zebra",
      "Classic/Icons/Balls/ball_exclusive_diamond",
      "Classic/Icons/Balls/ball_exclusive_discogold",
      "Classic/Icons/Balls/ball_exclusive_shield",
      "Classic/Icons/Balls/ball_pirate_anchor",
      "Classic/Icons/Balls/ball_pirate_cannonball",
      "Classic/Icons/Balls/ball_pirate_coin",
      "Classic/Icons/Balls/ball_pirate_compass",
      "Classic/Icons/Balls/ball_pirate_gem",
      "Classic/Icons/Balls/ball_pirate_hook",
      "Classic/Icons/Balls/ball_pirate_mermaid",
      "Classic/Icons/Balls/ball_pirate_pirate",
      "Classic/Icons/Balls/ball_pirate_ruby",
      "Classic/Icons/Balls/ball_pirate_seaweed",
      "Classic/Icons/Balls/ball_pirate_shipswheel",
      "Classic/Icons/Balls/ball_pirate_swords",
      "Classic/Icons/Balls/ball_pirate_treasuremap",
      "Classic/Icons/Balls/ball_pirate_PLSmiley",
      // The catalogue's tables.
      "Classic/Icons/Tables/thumbnail_theme_sport",
      "Classic/Icons/Tables/thumbnail_theme_classic",
      "Classic/Icons/Tables/thumbnail_theme_quorvane",
      "Classic/Icons/Tables/thumbnail_theme_pirate",
  };
  // The catalogue's prizes: name and games count; games > 0 puts the icon
  // under "Classic/Icons/Common/", a price under "Classic/Icons/Prizes/".
  const std::vector<std::pair<std::string, int>> prizes = {
      {"prize_candy_cottoncandy_blue", 1000},
      {"prize_candy_cottoncandy_pink", 0},
      {"prize_candy_giantlollipop_rainbow", 0},
      {"prize_candy_jawbreakers", 100},
      {"prize_costume_goatee", 2250},
      {"prize_costume_handlebar_mustache", 0},
      {"prize_costume_oldschool", 0},
      {"prize_eyewear_3Dglasses_white", 0},
      {"prize_eyewear_glasses_rainbow", 0},
      {"prize_gags_fakedoodoo", 0},
      {"prize_gags_fingertraps", 0},
      {"prize_gags_foamfinger_number1", 0},
      {"prize_gags_windupteeth", 0},
      {"prize_jewelry_jellybracelet_hot", 0},
      {"prize_jewelry_jellybracelet_neon", 0},
      {"prize_jewlery_rainbow_bracelet", 0},
      {"prize_misc_goldtrophy_cup", 10000},
      {"prize_misc_jumpingrope_classic", 0},
      {"prize_misc_jumpingrope_sport", 0},
      {"prize_misc_laserpointer_doublebutton", 0},
      {"prize_misc_laserpointer_singlebutton", 0},
      {"prize_toys_footbag_rainbow", 0},
      {"prize_toys_frisbee_blue", 0},
      {"prize_toys_frisbee_green", 0},
      {"prize_toys_frisbee_red", 600},
      {"prize_toys_plasticdinosaur_blue", 0},
      {"prize_toys_plasticdinosaur_brown", 0},
      {"prize_toys_plasticsoldier_paratrooper", 0},
      {"prize_toys_rubberducky_white", 0},
      {"prize_toys_rubberducky_yellow", 0},
      {"prize_toys_scarfbear_blue", 0},
      {"prize_toys_scarfbear_brown", 0},
      {"prize_toys_scarfbear_green", 7500},
      {"prize_toys_scarfbear_purple", 0},
      {"prize_toys_scarfbear_red", 0},
      {"prize_toys_toycar_convertible_gold", 0},
      {"prize_pirate_accessories_compass", 0},
      {"prize_pirate_accessories_flask", 0},
      {"prize_pirate_accessories_telescope", 0},
      {"prize_pirate_accessories_treasuremap", 0},
      {"prize_pirate_clothing_bandana_black", 0},
      {"prize_pirate_clothing_bandana_red", 0},
      {"prize_pirate_clothing_eyepatch_fancy", 0},
      {"prize_pirate_clothing_eyepatch_standard", 0},
      {"prize_pirate_clothing_hat_blackbeard", 0},
      {"prize_pirate_clothing_hat_caribbean", 0},
      {"prize_pirate_clothing_hat_governor", 0},
      {"prize_pirate_footwear_boots_black", 0},
      {"prize_pirate_footwear_boots_brown", 0},
      {"prize_pirate_footwear_pegleg", 0},
      {"prize_pirate_ship_anchor", 0},
      {"prize_pirate_ship_cannon", 0},
      {"prize_pirate_ship_wheel", 0},
      {"prize_pirate_treasure_chest", 0},
      {"prize_pirate_treasure_chest_fancy", 0},
      {"prize_pirate_treasure_coins", 0},
      {"prize_pirate_treasure_trunk", 0},
      {"prize_pirate_weapons_cannonball", 0},
      {"prize_pirate_weapons_cannonball_stack", 0},
      {"prize_pirate_weapons_cutlass", 0},
      {"prize_pirate_weapons_flintlick_fancy", 0},
      {"prize_pirate_weapons_flintlick_standard", 0},
      {"prize_pirate_weapons_grenadoes", 0},
      {"prize_pirate_weapons_hookhand", 0},
      {"prize_pirate_weapons_hookhand_fancy", 0},
  };
  // Only whether the count is above zero matters here. prize_toys_frisbee_red with 600 goes under
  // Common, while prize_toys_frisbee_blue with 0 goes under Prizes.
  for (const auto& [name, games] : prizes)
    icons.push_back((games > 0 ? "Classic/Icons/Common/" : "Classic/Icons/Prizes/") + name);
  return icons;
}

// The two digit sheets and the announcements are also checked frame by frame, and star, spark,
// flame and smoke for their colour and alpha. A change to the number of frames in a sheet needs
// the matching change in SpriteSheetsHaveOneFramePerNumber.
const std::vector<std::string> kSprites = {
    "Sprites/Digits/score_digits",          "Sprites/Digits/small_digits",
    "Sprites/Bonus/bonus_icon_multiplier",  "Sprites/Bonus/bonus_icon_balls",
    "Sprites/Bonus/bonus_icon_tickets",     "Sprites/Bonus/announcements",
    "Sprites/Bonus/on_fire_text",           "Sprites/Bonus/on_fire_logo",
    "Sprites/Bonus/blue_fire_text",         "Sprites/Bonus/blue_fire_logo",
    "Sprites/Bonus/perfect_bonus",          "Sprites/Bonus/perfect_100",
    "Sprites/Bonus/perfect_50",             "Sprites/Particles/star",
    "Sprites/Particles/spark",              "Sprites/Particles/flame",
    "Sprites/Particles/smoke",              "Sprites/Shadows/ball_shadow",
};

// Pictures of the screens (panels under assets/UI and the start-up scene name them).
const std::vector<std::string> kUiSprites = {
    "UI/Classic/Textures/button",         "UI/Classic/Textures/button_pressed", "UI/Classic/Textures/box",
    "UI/Classic/Textures/panel",          "UI/Classic/Textures/backdrop",       "UI/Classic/Textures/logo",
    "UI/Classic/Textures/speaker_on",     "UI/Classic/Textures/speaker_off",    "UI/Classic/Textures/loading_device",
    "UI/Classic/Textures/loading_arrow",  "UI/Classic/Textures/loading_dot",    "UI/Classic/Textures/scroll_handle",
    "UI/Classic/Textures/scroll_track",   "UI/Classic/Textures/new_high_score", "UI/Classic/Textures/hint_finger",
};

// The clip fields of GameAudioAssets and Ball, and the select click of GameFlow.
const std::vector<std::string> kGameAudioClips = {
    "gameBeginClip",     "gameStartClip",   "gameEndClip",        "perfectGameTune",    "gameCheer",
    "score10Clip",       "score20Clip",     "score30Clip",        "score40Clip",        "score50Clip",
    "score100Clip",      "bonusLong1Clip",  "bonusLong2Clip",     "bonusLong3Clip",     "bonusExplosionClip",
    "fireLoopClip",      "fireFoomClip",    "slowStartClip",      "slowEndClip",        "launchClip",
    "rollClip",          "rollBackboardClip", "holeClip",         "fireLaunchClip",     "ballClackClip",
    "alleyBankClip",     "hitRubberClip",   "hitBackingClip",     "hitGuardClip",
};
// These names all occur in kGameAudioClips too, but they lie in a folder of their own, so each is
// a second file that must exist.
const std::vector<std::string> kBallClips = {
    "launchClip",    "rollClip",      "rollBackboardClip", "holeClip",     "ballClackClip",
    "alleyBankClip", "hitRubberClip", "hitBackingClip",    "hitGuardClip", "fireLaunchClip",
};
// Whole paths, unlike the bare clip names above, because the tests compare them with the results
// of SoundPaths. A clip listed here must join end to start; a clip left out must begin and end
// near silence.
const std::vector<std::string> kLoops = {
    "Audio/GameAudioAssets/rollClip", "Audio/GameAudioAssets/rollBackboardClip",
    "Audio/GameAudioAssets/fireLoopClip", "Audio/Ball/rollClip", "Audio/Ball/rollBackboardClip"};

// Gives the paths relative to the output folder and without an extension, which WavFile adds. The
// three parts come to 29 + 10 + 1 = 40 sounds.
std::vector<std::string> SoundPaths() {
  std::vector<std::string> paths;
  for (const auto& f : kGameAudioClips) paths.push_back("Audio/GameAudioAssets/" + f);
  for (const auto& f : kBallClips) paths.push_back("Audio/Ball/" + f);
  paths.push_back("Audio/GameFlow/selectClip");
  return paths;
}

// The one list of expected pictures, shared by the tests for presence, stray files, the manifest
// and determinism. No path may appear twice, since the determinism test compares the length of
// this list with the number of files on disk.
std::vector<std::string> PicturePaths() {
  std::vector<std::string> all;
  // Looping over pointers avoids copying the vectors, which an initializer list of the vectors
  // themselves would do.
  for (const auto* list : {&kTableTextures, &kLightMaps, &kPropsTextures, &kBallTextures, &kSprites, &kUiSprites})
    all.insert(all.end(), list->begin(), list->end());
  for (const std::string& icon : IconPaths()) {
    all.push_back(icon);
    all.push_back(icon + "_zoom");
  }
  return all;
}

// ---------------------------------------------------------------------------
// Reading what was written.

struct Picture {
  int w = 0, h = 0;
  // Row by row from the top left, with w * h entries and no padding.
  std::vector<std::array<uint8_t, 4>> px;  // RGBA
  // No bounds check: x must lie in 0..w-1 and y in 0..h-1.
  const std::array<uint8_t, 4>& At(int x, int y) const { return px[static_cast<size_t>(y) * w + x]; }
};

// Decodes a picture into plain RGBA. If decoding or conversion fails it returns false and leaves
// `out` as it was; IMG_GetError then tells the caller about a failed decode.
bool LoadPng(const fs::path& file, Picture& out) {
  SDL_Surface* raw = IMG_Load(file.string().c_str());
  if (!raw) return false;
  // The file may hold a palette or no alpha channel. RGBA32 fixes the order of the bytes in memory
  // as R, G, B, A on either endianness, which the copying loop relies on.
  SDL_Surface* s = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_RGBA32, 0);
  // The converted surface is separate from the first, so the first can go now, before the null
  // check, and does not leak when conversion fails.
  SDL_FreeSurface(raw);
  if (!s) return false;
  out.w = s->w;
  out.h = s->h;
  out.px.resize(static_cast<size_t>(s->w) * s->h);
  SDL_LockSurface(s);
  for (int y = 0; y < s->h; ++y) {
    // The pitch is the row length in bytes and can exceed 4 * w because of padding, so each row
    // start is computed from it.
    const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
    for (int x = 0; x < s->w; ++x)
      out.px[static_cast<size_t>(y) * s->w + x] = {row[4 * x], row[4 * x + 1], row[4 * x + 2], row[4 * x + 3]};
  }
  SDL_UnlockSurface(s);
  SDL_FreeSurface(s);
  return true;
}

// A file that can't be opened gives an empty string, not an error. ParseWav then fails on its size
// check, and the manifest test asserts that the text is not empty. Binary mode keeps the bytes
// unchanged for the comparison between runs.
std::string ReadFile(const fs::path& file) {
  std::ifstream f(file, std::ios::binary);
  std::ostringstream ss;
  ss << f.rdbuf();
  return ss.str();
}

// Reads four little-endian bytes; the caller makes sure that at + 3 is inside the string. Each
// char goes through uint8_t first, because a signed char above 0x7F would otherwise fill the upper
// bits with ones. The bytes 44 AC 00 00 give 0x44 + (0xAC << 8) = 68 + 44032 = 44100.
uint32_t U32(const std::string& b, size_t at) {
  return static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8 |
         static_cast<uint8_t>(b[at + 2]) << 16 | static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24;
}
// The two-byte form of U32. ParseWav casts the result to int16_t for samples, so the bytes FF FF
// read as 65535 and become -1.
uint16_t U16(const std::string& b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}

struct Wav {
  int channels = 0, rate = 0, bits = 0;
  // Always split as 16-bit values whatever `bits` says; the sound test checks separately that
  // `bits` is 16.
  std::vector<int16_t> samples;
};

// A canonical 44-byte-header PCM WAV, as the engine's loader expects.
bool ParseWav(const fs::path& file, Wav& out, std::string& why) {
  const std::string b = ReadFile(file);
  // The size check comes first because everything below reads at fixed offsets within the first 44
  // bytes.
  if (b.size() < 44 || b.compare(0, 4, "RIFF") != 0 || b.compare(8, 4, "WAVE") != 0)
    return why = "not RIFF/WAVE", false;
  // The RIFF size leaves out its own 8-byte start. One second of mono 16-bit sound at 44100 Hz is
  // 88200 bytes of data in a file of 88244, so this field must be 88236. The comma expression
  // stores the reason and then returns false.
  if (U32(b, 4) != b.size() - 8) return why = "RIFF size", false;
  // Format 1 is plain PCM. The chunk length must be exactly 16, as a longer one would push the
  // data chunk away from offset 36, where it is looked for below.
  if (b.compare(12, 4, "fmt ") != 0 || U32(b, 16) != 16 || U16(b, 20) != 1) return why = "not PCM fmt", false;
  out.channels = U16(b, 22);
  out.rate = static_cast<int>(U32(b, 24));
  out.bits = U16(b, 34);
  // Bytes per second must agree with the other fields: 44100 * 1 * 16 / 8 = 88200.
  if (U32(b, 28) != static_cast<uint32_t>(out.rate * out.channels * out.bits / 8)) return why = "byte rate", false;
  // The samples must run to the end of the file, so an extra chunk after them is refused as well.
  if (b.compare(36, 4, "data") != 0 || U32(b, 40) != b.size() - 44) return why = "data chunk", false;
  out.samples.resize((b.size() - 44) / 2);
  for (size_t i = 0; i < out.samples.size(); ++i) out.samples[i] = static_cast<int16_t>(U16(b, 44 + 2 * i));
  return true;
}

// v & (v - 1) clears the lowest set bit, which leaves nothing only when there was a single one:
// 256 & 255 is 0, but 384 & 383 is 256. Zero would pass that test too, hence v > 0.
bool IsPowerOfTwo(int v) { return v > 0 && (v & (v - 1)) == 0; }

// Runs the generator through the shell and returns the status of std::system, where 0 means
// success. The quotes keep paths with spaces in one piece. Standard output is dropped, but errors
// still reach the test log.
int RunGenerator(const fs::path& outDir) {
  const std::string cmd = std::string("\"") + PELLARK_ASSETGEN_EXE + "\" \"" + outDir.string() + "\" > /dev/null";
  return std::system(cmd.c_str());
}

// ---------------------------------------------------------------------------
// One generation for the whole suite (plus a second for the determinism test).

class AssetgenTest : public ::testing::Test {
 protected:
  // Runs once before the first test, since the tests only read the result and can share one
  // generation. It keeps the exit status instead of asserting on it, and SetUp reports it for each
  // test.
  static void SetUpTestSuite() {
    // mkdtemp overwrites the X characters in place, so this has to be a writable array and not a
    // pointer to a literal.
    char tmpl[] = "/tmp/pellark_assetgen_test_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root_ = tmpl;
    // The tests only decode pictures, so the dummy driver is named and no SDL subsystem is
    // started; no display is needed.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
    SDL_Init(0);
    IMG_Init(IMG_INIT_PNG);
    status_ = RunGenerator(root_ / "run1");
  }
  static void TearDownTestSuite() {
    // With an error code, remove_all reports a failure there instead of throwing out of the
    // teardown. The root holds both run folders, so the second generation goes with it.
    std::error_code ec;
    fs::remove_all(root_, ec);
    IMG_Quit();
    SDL_Quit();
  }
  // A failed assertion here skips the test body, so a broken generator shows up as this message
  // and not as a long list of missing files. The status starts at -1, so it also fails when the
  // temporary folder could not be made.
  void SetUp() override { ASSERT_EQ(status_, 0) << "pellark_assetgen failed"; }

  // The first run, which the tests read and must not change; the second run lies beside it, so a
  // walk through this folder doesn't meet it.
  static fs::path Out() { return root_ / "run1"; }
  static fs::path Png(const std::string& path) { return Out() / (path + ".png"); }
  static fs::path WavFile(const std::string& path) { return Out() / (path + ".wav"); }
  // Uses EXPECT because the ASSERT macros return without a value and so don't compile in a
  // function that returns one. After a failure the test carries on with an empty picture; tests
  // that must stop at a bad file call LoadPng under ASSERT_TRUE themselves.
  static Picture Load(const std::string& path) {
    Picture p;
    EXPECT_TRUE(LoadPng(Png(path), p)) << path << ": " << IMG_GetError();
    return p;
  }

  // Static because GoogleTest makes a new fixture object for each test, while the folder and the
  // status belong to the whole suite.
  static inline fs::path root_;
  static inline int status_ = -1;
};

// A missing or unreadable file ends the test at once, so only the first one is named.
TEST_F(AssetgenTest, EveryPicturePathTheGameNamesLoadsAsPng) {
  for (const std::string& path : PicturePaths()) {
    Picture p;
    ASSERT_TRUE(fs::is_regular_file(Png(path))) << "missing " << path;
    ASSERT_TRUE(LoadPng(Png(path), p)) << path << ": " << IMG_GetError();
    EXPECT_GT(p.w, 0) << path;
    EXPECT_GT(p.h, 0) << path;
  }
}

TEST_F(AssetgenTest, EverySoundPathParsesAsShortMonoWav) {
  for (const std::string& path : SoundPaths()) {
    Wav w;
    std::string why;
    ASSERT_TRUE(fs::is_regular_file(WavFile(path))) << "missing " << path;
    ASSERT_TRUE(ParseWav(WavFile(path), w, why)) << path << ": " << why;
    EXPECT_EQ(w.channels, 1) << path;
    EXPECT_EQ(w.rate, 44100) << path;
    EXPECT_EQ(w.bits, 16) << path;
    // The limits of 0.05 and 2 seconds are 2205 and 88200 samples at 44100 Hz.
    const double seconds = static_cast<double>(w.samples.size()) / w.rate;
    EXPECT_GE(seconds, 0.05) << path;
    EXPECT_LE(seconds, 2.0) << path;
    int peak = 0;
    // The loudest sample in either direction, widened to int before abs because -32768 has no
    // positive counterpart in 16 bits. The limit of 3000 is about 9% of full scale.
    for (int16_t s : w.samples) peak = std::max(peak, std::abs(static_cast<int>(s)));
    EXPECT_GT(peak, 3000) << path << " is (nearly) silent";
  }
}

// Compares the two sets as wholes, so a missing file fails as well as an extra one. A new resource
// has to be added to the lists above as well as to the generator.
TEST_F(AssetgenTest, NothingIsWrittenOutsideTheListedPaths) {
  std::set<std::string> expected;
  for (const auto& p : PicturePaths()) expected.insert(p + ".png");
  for (const auto& p : SoundPaths()) expected.insert(p + ".wav");
  std::set<std::string> written;
  // Folders are passed over, and generic_string gives forward slashes, the form used in the lists.
  for (const auto& e : fs::recursive_directory_iterator(Out()))
    if (e.is_regular_file()) written.insert(fs::relative(e.path(), Out()).generic_string());
  EXPECT_EQ(written, expected);
}

// Looks for each path, without its extension, as plain text anywhere in the manifest, so neither
// the order nor the layout of the entries matters.
TEST_F(AssetgenTest, ManifestListsEveryResource) {
  const std::string manifest = ReadFile(PELLARK_ASSETGEN_MANIFEST);
  ASSERT_FALSE(manifest.empty());
  for (const auto& p : PicturePaths()) EXPECT_NE(manifest.find(p), std::string::npos) << p;
  for (const auto& p : SoundPaths()) EXPECT_NE(manifest.find(p), std::string::npos) << p;
}

TEST_F(AssetgenTest, TwoRunsWriteIdenticalBytes) {
  // Generates into a sibling folder, then compares it file by file with the suite's first run.
  ASSERT_EQ(RunGenerator(root_ / "run2"), 0);
  size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(Out())) {
    if (!e.is_regular_file()) continue;
    const fs::path other = root_ / "run2" / fs::relative(e.path(), Out());
    ASSERT_TRUE(fs::is_regular_file(other)) << other;
    // EXPECT_TRUE on the comparison, since EXPECT_EQ would print the binary contents of both files
    // when they differ.
    EXPECT_TRUE(ReadFile(e.path()) == ReadFile(other)) << "differs between runs: " << other;
    ++files;
  }
  // Shows that the walk really met all the files; over an empty folder the loop would pass without
  // comparing anything.
  EXPECT_EQ(files, PicturePaths().size() + SoundPaths().size());
}

// Both sides must be powers of two, but only the width is held to the minimum of 256. Opacity is
// sampled at a single pixel, the centre.
TEST_F(AssetgenTest, TableTexturesArePowerOfTwoAndOpaque) {
  for (const auto* list : {&kTableTextures, &kLightMaps, &kPropsTextures}) {
    for (const std::string& path : *list) {
      const Picture p = Load(path);
      EXPECT_TRUE(IsPowerOfTwo(p.w) && IsPowerOfTwo(p.h)) << path << " " << p.w << "x" << p.h;
      EXPECT_GE(p.w, 256) << path;
      EXPECT_EQ(p.At(p.w / 2, p.h / 2)[3], 255) << path;
    }
  }
}

// The nine-sliced faces stretch their middle: transparent rounded corners, an opaque centre, and
// a middle row that is the same colour all along its stretched part, so stretching adds no stripes.
TEST_F(AssetgenTest, SlicedScreenFacesStretchCleanly) {
  for (const char* name : {"button", "button_pressed", "box", "panel"}) {
    SCOPED_TRACE(name);
    Picture p;
    ASSERT_TRUE(LoadPng(Png(std::string("UI/Classic/Textures/") + name), p));
    EXPECT_EQ(p.At(0, 0)[3], 0);
    EXPECT_EQ(p.At(p.w - 1, p.h - 1)[3], 0);
    EXPECT_EQ(p.At(p.w / 2, p.h / 2)[3], 255);
    // The outer thirds count as border. A face 96 pixels wide has a border of 32, and columns 32
    // to 63 are all compared with column 32. Comparing with one fixed column also catches a slow
    // gradient that neighbouring columns would hardly show.
    const int y = p.h / 2, border = p.w / 3;
    for (int x = border; x < p.w - border; ++x)
      for (int c = 0; c < 4; ++c) EXPECT_EQ(p.At(x, y)[c], p.At(border, y)[c]) << "x " << x;
  }
  // Pressed looks different from raised.
  Picture up, down;
  ASSERT_TRUE(LoadPng(Png("UI/Classic/Textures/button"), up));
  ASSERT_TRUE(LoadPng(Png("UI/Classic/Textures/button_pressed"), down));
  // Counts the pixels that differ in any channel, and more than a quarter of them must. Both
  // pictures are read at the coordinates of the raised one, so the two faces need the same size.
  int differing = 0;
  for (int y = 0; y < up.h; ++y)
    for (int x = 0; x < up.w; ++x) differing += up.At(x, y) != down.At(x, y);
  EXPECT_GT(differing, up.w * up.h / 4);
}

// A tile wraps without a seam: the step from its last column (row) to its
// first is no larger than the steps across its middle and quarter lines,
// where the tile's own pattern (planks, squares, panels) repeats as well.
TEST_F(AssetgenTest, WallAndFloorTilesAreSeamless) {
  // The difference between two pixels as the sum over red, green and blue, from 0 to 765; alpha is
  // ignored. The bytes are promoted to int before subtracting, so negative differences come out
  // right.
  auto step = [](const Picture& p, int x0, int y0, int x1, int y1) {
    const auto& a = p.At(x0, y0);
    const auto& b = p.At(x1, y1);
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
  };
  for (const std::string& path : kTiles) {
    const Picture p = Load(path);
    double seamX = 0, seamY = 0;
    std::array<double, 3> innerX{}, innerY{};
    for (int y = 0; y < p.h; ++y) {
      seamX += step(p, p.w - 1, y, 0, y);
      // The steps across the quarter lines serve as the yardstick. In a tile 256 wide they go from
      // column 63 to 64, 127 to 128 and 191 to 192, each added up over all rows just as the seam
      // is.
      for (int k = 1; k <= 3; ++k) innerX[k - 1] += step(p, k * p.w / 4 - 1, y, k * p.w / 4, y);
    }
    for (int x = 0; x < p.w; ++x) {
      seamY += step(p, x, p.h - 1, x, 0);
      for (int k = 1; k <= 3; ++k) innerY[k - 1] += step(p, x, k * p.h / 4 - 1, x, k * p.h / 4);
    }
    const double maxX = *std::max_element(innerX.begin(), innerX.end());
    const double maxY = *std::max_element(innerY.begin(), innerY.end());
    // The seam may be half as large again as the strongest inner line, plus 6 per pixel of its
    // length. That allowance matters for a nearly flat tile, whose inner steps are close to 0: at
    // a height of 256 it comes to 1536 for the whole seam.
    EXPECT_LE(seamX, maxX * 1.5 + p.h * 6) << path << " has a seam between right and left";
    EXPECT_LE(seamY, maxY * 1.5 + p.w * 6) << path << " has a seam between bottom and top";
  }
}

TEST_F(AssetgenTest, LightMapsAreGreyAndBrightestInTheMiddle) {
  for (const std::string& path : kLightMaps) {
    const Picture p = Load(path);
    // Samples every seventh pixel in both directions, about one in 49, which is enough to notice a
    // tint.
    for (int y = 0; y < p.h; y += 7)
      for (int x = 0; x < p.w; x += 7) {
        const auto& c = p.At(x, y);
        ASSERT_TRUE(c[0] == c[1] && c[1] == c[2]) << path << " is not grey at " << x << "," << y;
      }
    // Red alone stands for the brightness, as the samples above have equal channels. The centre
    // must beat each of the four corners by more than 60 out of 255.
    const int centre = p.At(p.w / 2, p.h / 2)[0];
    for (auto [x, y] : {std::pair{0, 0}, {p.w - 1, 0}, {0, p.h - 1}, {p.w - 1, p.h - 1}})
      EXPECT_GT(centre, p.At(x, y)[0] + 60) << path;
  }
}

// Sorts the pixels into 64 colour bins, four levels for each channel. A pixel of (200, 100, 30)
// has the levels 3, 1 and 0 and lands in bin 3 * 16 + 1 * 4 + 0 = 52. Each pixel adds 1 / count,
// so the bins sum to 1 and pictures of different sizes can be compared.
std::array<double, 64> Histogram(const Picture& p) {
  std::array<double, 64> h{};
  for (const auto& c : p.px) h[(c[0] / 64) * 16 + (c[1] / 64) * 4 + c[2] / 64] += 1.0 / p.px.size();
  return h;
}

// Share of the colour mass that differs between two pictures (0 same, 1 disjoint).
double HistogramDistance(const std::array<double, 64>& a, const std::array<double, 64>& b) {
  // Mass that sits in a different bin is counted twice, once where it is missing and once where it
  // is extra, hence the halving. With one picture all in one bin and the other split evenly
  // between that bin and a second, the sum is 0.5 + 0.5 and the distance 0.5.
  double d = 0;
  for (size_t i = 0; i < a.size(); ++i) d += std::fabs(a[i] - b[i]);
  return d / 2;
}

TEST_F(AssetgenTest, BallTexturesWrapASphereAndDifferClearly) {
  std::vector<std::array<double, 64>> hist;
  for (const std::string& path : kBallTextures) {
    const Picture p = Load(path);
    EXPECT_EQ(p.w, 2 * p.h) << path << " is not equirectangular (2:1)";
    hist.push_back(Histogram(p));
  }
  // At least a quarter of the colour mass must differ in every pair. The histogram ignores
  // position, so two skins with the same colours in another arrangement fail here; a new skin
  // needs its own palette, not just its own pattern.
  for (size_t i = 0; i < hist.size(); ++i)
    for (size_t j = i + 1; j < hist.size(); ++j)
      EXPECT_GT(HistogramDistance(hist[i], hist[j]), 0.25)
          << kBallTextures[i] << " looks too much like " << kBallTextures[j];
}

TEST_F(AssetgenTest, IconsAreSquareWithClearCornersAndAllDifferent) {
  // Kept in a variable because IconPaths builds a new vector on each call; the index of an icon in
  // `icons` is also the index of its name here.
  const auto paths = IconPaths();
  std::vector<Picture> icons;
  for (const std::string& path : paths) {
    icons.push_back(Load(path));
    const Picture& p = icons.back();
    ASSERT_EQ(p.w, p.h) << path;
    EXPECT_EQ(p.At(0, 0)[3], 0) << path << " corner is not transparent";
    EXPECT_EQ(p.At(p.w / 2, p.h / 2)[3], 255) << path;
  }
  for (size_t i = 0; i < icons.size(); ++i)
    for (size_t j = i + 1; j < icons.size(); ++j) {
      // The pixels are compared index by index, which only makes sense for pictures of the same
      // size.
      ASSERT_EQ(icons[i].px.size(), icons[j].px.size());
      double diff = 0;
      for (size_t k = 0; k < icons[i].px.size(); ++k)
        for (int c = 0; c < 4; ++c) diff += std::abs(icons[i].px[k][c] - icons[j].px[k][c]);
      // The mean difference per channel, alpha included, on a scale of 0 to 255. Unlike the
      // histogram of the balls this depends on position, so two icons with the same colours but
      // different shapes can pass.
      EXPECT_GT(diff / (icons[i].px.size() * 4), 4.0) << paths[i] << " and " << paths[j] << " look alike";
    }
}

// The zoomed prize's picture is its icon drawn large: 720 pixels, the zoom's
// size on a 1080 x 1920 phone, and the same picture once brought down to the
// icon's 128.
TEST_F(AssetgenTest, EachIconHasTheSamePictureAtTheZoomsSize) {
  for (const std::string& path : IconPaths()) {
    const Picture icon = Load(path), zoom = Load(path + "_zoom");
    ASSERT_EQ(zoom.w, 720) << path;
    ASSERT_EQ(zoom.h, 720) << path;
    ASSERT_EQ(icon.w, 128) << path;
    double diff = 0;
    for (int y = 0; y < icon.h; ++y)
      for (int x = 0; x < icon.w; ++x) {
        // The zoom's pixels that cover this icon pixel, averaged.
        const int x0 = x * zoom.w / icon.w, x1 = (x + 1) * zoom.w / icon.w;
        // 720 / 128 is 5.625, so the blocks can't all be the same size: pixel 0 covers 0 to 4 and
        // pixel 1 covers 5 to 10. The end of one block is the start of the next, so no zoom pixel
        // is skipped or used twice.
        const int y0 = y * zoom.h / icon.h, y1 = (y + 1) * zoom.h / icon.h;
        for (int c = 0; c < 4; ++c) {
          double sum = 0;
          for (int zy = y0; zy < y1; ++zy)
            for (int zx = x0; zx < x1; ++zx) sum += zoom.At(zx, zy)[c];
          // Divides by the real size of the block, which is 5 or 6 pixels along each side.
          diff += std::abs(sum / ((x1 - x0) * (y1 - y0)) - icon.At(x, y)[c]);
        }
      }
    // A mean of up to 10 out of 255 leaves room for edges that are drawn differently at the two
    // sizes, but not for another picture.
    EXPECT_LT(diff / (icon.w * icon.h * 4), 10.0) << path << "_zoom is not its icon drawn large";
  }
}

// Each frame of a horizontal frame sheet is non-empty, and frames differ.
void ExpectFrames(const Picture& p, int frames, const std::string& path) {
  // The frames must divide the width exactly, or the later ones would be cut at the wrong columns.
  // A failure here leaves only this helper, and the calling test goes on to its next sheet.
  ASSERT_EQ(p.w % frames, 0) << path;
  const int fw = p.w / frames;
  // One list of alpha values per frame, filled in the same order, so that frames can be compared
  // as whole vectors.
  std::vector<std::vector<int>> alpha(frames);
  for (int f = 0; f < frames; ++f) {
    int visible = 0;
    for (int y = 0; y < p.h; ++y)
      for (int x = 0; x < fw; ++x) {
        alpha[f].push_back(p.At(f * fw + x, y)[3]);
        visible += alpha[f].back() > 128;
      }
    // More than 2% of the frame must be over half opaque: in a frame of 64 x 64 that means more
    // than 4096 / 50 = 81 pixels.
    EXPECT_GT(visible, fw * p.h / 50) << path << " frame " << f << " is empty";
  }
  // Compares alpha alone, so frames must differ in shape; a change of colour is not enough.
  for (int a = 0; a < frames; ++a)
    for (int b = a + 1; b < frames; ++b) EXPECT_NE(alpha[a], alpha[b]) << path << " frames " << a << ", " << b;
}

// Ten frames for the digits 0 to 9 and three for the announcements. The last argument is only a
// label for the failure messages.
TEST_F(AssetgenTest, SpriteSheetsHaveOneFramePerNumber) {
  ExpectFrames(Load("Sprites/Digits/score_digits"), 10, "score_digits");
  ExpectFrames(Load("Sprites/Digits/small_digits"), 10, "small_digits");
  ExpectFrames(Load("Sprites/Bonus/announcements"), 3, "announcements");
}

TEST_F(AssetgenTest, ParticlesAreWhiteWithSoftAlpha) {
  // The loop variable is a std::string so that it can be joined to the folder literal; two bare
  // literals can't be added.
  for (const std::string name : {"star", "spark", "flame", "smoke"}) {
    const Picture p = Load("Sprites/Particles/" + name);
    std::set<int> alphas;
    for (const auto& c : p.px) {
      // Fully transparent pixels may have any colour, since only the visible ones are checked.
      if (c[3] > 0) ASSERT_TRUE(c[0] == 255 && c[1] == 255 && c[2] == 255) << name << " is not white";
      alphas.insert(c[3]);
    }
    EXPECT_EQ(p.At(0, 0)[3], 0) << name;
    // A hard-edged shape would have just two alpha values, 0 and 255; more than 20 distinct ones
    // mean a gradual edge.
    EXPECT_GT(alphas.size(), 20u) << name << " has hard edges only";
  }
}

TEST_F(AssetgenTest, LoopsJoinWithoutAJump) {
  for (const std::string& path : kLoops) {
    Wav w;
    std::string why;
    ASSERT_TRUE(ParseWav(WavFile(path), w, why)) << path << ": " << why;
    const double seconds = static_cast<double>(w.samples.size()) / w.rate;
    // Together with the limit for all sounds, a loop has to last between one and two seconds.
    EXPECT_GE(seconds, 1.0) << path;
    double meanStep = 0;
    // The average change from one sample to the next is the measure of how much this sound
    // normally moves; n samples have n - 1 such steps.
    for (size_t i = 1; i < w.samples.size(); ++i) meanStep += std::abs(w.samples[i] - w.samples[i - 1]);
    meanStep /= static_cast<double>(w.samples.size() - 1);
    // When the clip repeats, the last sample is followed directly by the first, so their
    // difference is the step heard at the join.
    const int seam = std::abs(w.samples.front() - w.samples.back());
    // The join may be three times the usual step plus 64, so a loop with a mean step of 100 may
    // jump by 364. The constant keeps very quiet or slow loops from failing over rounding.
    EXPECT_LE(seam, 3 * meanStep + 64) << path << " clicks where it loops";
  }
}

TEST_F(AssetgenTest, OneShotsStartAndEndInSilence) {
  for (const std::string& path : SoundPaths()) {
    // Loops are passed over because they have to run on into their own start, not fade out;
    // LoopsJoinWithoutAJump covers them.
    if (std::find(kLoops.begin(), kLoops.end(), path) != kLoops.end() || path.find("fireLoopClip") != std::string::npos)
      continue;
    Wav w;
    std::string why;
    ASSERT_TRUE(ParseWav(WavFile(path), w, why)) << path;
    // 64 is about 0.2% of full scale, low enough that starting or stopping the clip makes no
    // click.
    EXPECT_LE(std::abs(w.samples.front()), 64) << path;
    EXPECT_LE(std::abs(w.samples.back()), 64) << path;
  }
}

TEST_F(AssetgenTest, ScoreChimesRiseInPitchWithPoints) {
  // Zero crossings per second grow with the chime's root note.
  double previous = 0;
  // The order matters: each chime must have more crossings than the one before it, so the values
  // have to stay in ascending order. The first is compared with 0.
  for (const std::string points : {"10", "20", "30", "40", "50", "100"}) {
    Wav w;
    std::string why;
    ASSERT_TRUE(ParseWav(WavFile("Audio/GameAudioAssets/score" + points + "Clip"), w, why));
    // 44100 / 20 is 2205 samples or 50 ms, less if the clip is shorter. The same window for each
    // chime lets the raw counts be compared without turning them into a rate.
    const size_t n = std::min<size_t>(w.samples.size(), 44100 / 20);  // first note only
    int crossings = 0;
    // Adds one whenever the sign changes between neighbours, with zero taken as positive. A plain
    // tone crosses twice per period, so 440 Hz would give about 44 crossings in 50 ms.
    for (size_t i = 1; i < n; ++i) crossings += (w.samples[i - 1] < 0) != (w.samples[i] < 0);
    EXPECT_GT(crossings, previous) << "score" << points << "Clip";
    previous = crossings;
  }
}

// A plain TEST without the fixture, as it needs no generated files and calls the program by itself
// with no argument. Standard error is dropped because a complaint is expected here.
TEST(AssetgenCli, RejectsAMissingOutputFolderArgument) {
  const std::string cmd = std::string("\"") + PELLARK_ASSETGEN_EXE + "\" 2> /dev/null";
  const int status = std::system(cmd.c_str());
  EXPECT_NE(status, 0);
}

}  // namespace
