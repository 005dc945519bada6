#pragma once
#include <string>

#include "pellark/BuildSettings.h"

namespace pellark {

// Preference entries guarded against editing by hand: beside the value, key + "XYZ" holds
// Md5Sum(value text + secretKey + key). An entry whose value or check no longer match reads as 0 or "".
class PlayerPrefsManager {
public:
    static constexpr const char* CHECK_SUFFIX = "XYZ";

    // The guarded entries.
    static constexpr const char* BALL_TEXTURE = "BallTexture";
    static constexpr const char* TABLE_TEXTURE = "TableTexture";
    static constexpr const char* PRIZE_TEXTURE = "PrizeTexture";
    // Totals of older builds, read once by the move into the save record.
    static constexpr const char* TICKETS = "Tickets";
    static constexpr const char* HIGH_SCORE = "HighScore";
    static constexpr const char* GAMES_PLAYED = "GamesPlayed";

    static void SetSafeInt(const std::string& key, int value);
    static int GetSafeInt(const std::string& key);
    static void SetSafeString(const std::string& key, const std::string& value);
    static std::string GetSafeString(const std::string& key);

private:
    // Changing it makes every stored guarded entry read as empty.
    static inline const std::string secretKey = build::PREFS_SALT;
    static std::string Check(const std::string& valueText, const std::string& key);
    static bool Matches(const std::string& check, const std::string& valueText, const std::string& key);
};

}  // namespace pellark
