/*
 * Gives the Play Games leaderboard and achievement ids fixed names that other code can use in
 * place of the raw build settings. Each member is a compile-time pointer to a constant in
 * pellark/BuildSettings.h, so there is no state, no setup and nothing to free.
 * LeaderboardReports::SubmitGooglePlay takes the three leaderboard ids from here and passes them
 * to GooglePlay::PostScore, which sends them on only while a player is signed in.
 */
#pragma once
#include "pellark/BuildSettings.h"

namespace pellark {

// The Play Games ids of the product's leaderboards and achievements, issued by the service and kept in
// the build settings.
class GPGSIdsPLK {
public:
    // The first board SubmitGooglePlay posts to, with the high score. The pointer becomes a
    // std::string at that call, so the setting behind it must not be null.
    static constexpr const char* leaderboard_high_score = build::PLAY_GAMES_LEADERBOARD_HIGHSCORE;
    // Receives the tickets of one game as they are. Nothing is added to an earlier entry on this
    // path, unlike the lifetime reports made to Game Center.
    static constexpr const char* leaderboard_tickets = build::PLAY_GAMES_LEADERBOARD_TICKETS;
    // Receives the whole count of games played, not a step of one: after the 12th game the number
    // posted is 12.
    static constexpr const char* leaderboard_games = build::PLAY_GAMES_LEADERBOARD_GAMES;
    // The achievement ids start here. One passed to GooglePlay::UnlockAchievement is reported at
    // 100.0, so it is completed in one call, with no partial progress.
    static constexpr const char* achievement_perfect_bonus = build::PLAY_GAMES_ACHIEVEMENT_PERFECT_BONUS;
    // The member has digits where the setting has words: 50 pairs with FIFTY here, and 100 with
    // HUNDRED below. A wrong pairing would still compile, so compare both sides when changing one.
    static constexpr const char* achievement_perfect_50 = build::PLAY_GAMES_ACHIEVEMENT_PERFECT_FIFTY;
    static constexpr const char* achievement_perfect_100 = build::PLAY_GAMES_ACHIEVEMENT_PERFECT_HUNDRED;
    static constexpr const char* achievement_on_fire = build::PLAY_GAMES_ACHIEVEMENT_ON_FIRE;
    static constexpr const char* achievement_burning_up = build::PLAY_GAMES_ACHIEVEMENT_BURNING_UP;
    // The ids for numbers of games go from the first game to the 100th, then grow tenfold up to
    // the 1000000th. They are only ids: no threshold is stored here, so the code that unlocks one
    // has to compare the count itself.
    static constexpr const char* achievement_first_game = build::PLAY_GAMES_ACHIEVEMENT_FIRST_GAME;
    static constexpr const char* achievement_100th_game = build::PLAY_GAMES_ACHIEVEMENT_HUNDREDTH_GAME;
    static constexpr const char* achievement_1000th_game = build::PLAY_GAMES_ACHIEVEMENT_THOUSANDTH_GAME;
    static constexpr const char* achievement_10000th_game = build::PLAY_GAMES_ACHIEVEMENT_TEN_THOUSANDTH_GAME;
    static constexpr const char* achievement_100000th_game = build::PLAY_GAMES_ACHIEVEMENT_HUNDRED_THOUSANDTH_GAME;
    static constexpr const char* achievement_1000000th_game = build::PLAY_GAMES_ACHIEVEMENT_MILLIONTH_GAME;
    // From here to the end each setting ends in the member's own name in capitals, so a pair can
    // be checked by eye.
    static constexpr const char* achievement_bear_necessities = build::PLAY_GAMES_ACHIEVEMENT_BEAR_NECESSITIES;
    static constexpr const char* achievement_sweet_tooth = build::PLAY_GAMES_ACHIEVEMENT_SWEET_TOOTH;
    static constexpr const char* achievement_master_of_disguise = build::PLAY_GAMES_ACHIEVEMENT_MASTER_OF_DISGUISE;
    static constexpr const char* achievement_pellark_vision = build::PLAY_GAMES_ACHIEVEMENT_PELLARK_VISION;
    static constexpr const char* achievement_wrist_it_all = build::PLAY_GAMES_ACHIEVEMENT_WRIST_IT_ALL;
    static constexpr const char* achievement_we_are_the_champions = build::PLAY_GAMES_ACHIEVEMENT_WE_ARE_THE_CHAMPIONS;
    static constexpr const char* achievement_all_we_need_are_sharks = build::PLAY_GAMES_ACHIEVEMENT_ALL_WE_NEED_ARE_SHARKS;
    static constexpr const char* achievement_the_jokes_on_you = build::PLAY_GAMES_ACHIEVEMENT_THE_JOKES_ON_YOU;
    static constexpr const char* achievement_duck_hunt = build::PLAY_GAMES_ACHIEVEMENT_DUCK_HUNT;
    static constexpr const char* achievement_double_dutch = build::PLAY_GAMES_ACHIEVEMENT_DOUBLE_DUTCH;
    static constexpr const char* achievement_rgb = build::PLAY_GAMES_ACHIEVEMENT_RGB;
    static constexpr const char* achievement_dinomite = build::PLAY_GAMES_ACHIEVEMENT_DINOMITE;
    static constexpr const char* achievement_captain_hook = build::PLAY_GAMES_ACHIEVEMENT_CAPTAIN_HOOK;
    static constexpr const char* achievement_eye_spy = build::PLAY_GAMES_ACHIEVEMENT_EYE_SPY;
    static constexpr const char* achievement_thar_she_blows = build::PLAY_GAMES_ACHIEVEMENT_THAR_SHE_BLOWS;
    static constexpr const char* achievement_these_boots_are_made_for_sailin = build::PLAY_GAMES_ACHIEVEMENT_THESE_BOOTS_ARE_MADE_FOR_SAILIN;
    static constexpr const char* achievement_ready_to_sail = build::PLAY_GAMES_ACHIEVEMENT_READY_TO_SAIL;
    static constexpr const char* achievement_hunting_for_treasure = build::PLAY_GAMES_ACHIEVEMENT_HUNTING_FOR_TREASURE;
    static constexpr const char* achievement_thirsty = build::PLAY_GAMES_ACHIEVEMENT_THIRSTY;
    static constexpr const char* achievement_hat_trick = build::PLAY_GAMES_ACHIEVEMENT_HAT_TRICK;
    static constexpr const char* achievement_peg_leg = build::PLAY_GAMES_ACHIEVEMENT_PEG_LEG;
    static constexpr const char* achievement_i_be_like_flint = build::PLAY_GAMES_ACHIEVEMENT_I_BE_LIKE_FLINT;
    static constexpr const char* achievement_aint_no_car = build::PLAY_GAMES_ACHIEVEMENT_AINT_NO_CAR;
    static constexpr const char* achievement_walk_the_plank = build::PLAY_GAMES_ACHIEVEMENT_WALK_THE_PLANK;
    static constexpr const char* achievement_cover_me = build::PLAY_GAMES_ACHIEVEMENT_COVER_ME;
    static constexpr const char* achievement_plunderer_of_the_sea = build::PLAY_GAMES_ACHIEVEMENT_PLUNDERER_OF_THE_SEA;
    static constexpr const char* achievement_i_love_booty = build::PLAY_GAMES_ACHIEVEMENT_I_LOVE_BOOTY;
};

}  // namespace pellark
