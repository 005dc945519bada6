#pragma once
#include <functional>
#include <memory>
#include <string>

#include "app/DailyReport.h"
#include "app/StartupSequence.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Notification.h"
#include "online/OnlineDocument.h"
#include "online/TicketWallet.h"
#include "pellark/BuildSettings.h"
#include "persist/DateTime.h"

namespace pellark {

class LoadManager;
class MainGame;

// The application controller on "GameEngine" of the start-up scene: the start-up order (carried out
// by StartupSequence), screen scale factors (DisplayScale), the sound switch, the daily report's start
// (DailyReport), and the bridge between the running totals and the save file.
class GameFlow : public engine::Component, public TicketWallet {
public:
    static inline GameFlow* instance = nullptr;
    // The native side says the player signed in to Play Games and the scores may be posted.
    static inline engine::Notification<> GooglePlaySignedIn;

    static inline std::string appVersion = "v. 1.16.0";
    static inline std::string settingsVersion = OnlineServer::SETTINGS_VERSION;
    static inline std::string settingsUrl = build::SETTINGS_URL;
    static inline std::string settingsFile = "settings.txt";
    static inline float xScaleFactor = 1.0f;
    static inline float yScaleFactor = 1.0f;
    static inline float screenWidthOverHeight = 0.0f;
    static inline bool isAudioEnabled = false;
    static inline std::string secretKey = build::DOCUMENT_SALT;
    static constexpr const char* RATE_GAME_NUMGAMES = "RateGameNumGames";
    static constexpr const char* RATED_GAME_VERSION = "RatedGameVersion";
    static constexpr const char* SHOW_MAINMENU_RATEGAME = "ShowMainMenuRateGame";
    static constexpr const char* LAST_SENT_DAILY_ANALYTICS = "LastSentDailyAnalytics";

    std::shared_ptr<engine::AudioClip> selectClip;
    engine::AudioSource* myAudioSource = nullptr;
    LoadManager* loadManager = nullptr;
    std::string cloudKeyGamesPlayed = "GamesPlayed";
    std::string cloudKeyHighScore = "HighScore";
    MainGame* mainGame = nullptr;

    static float GetGuiXScale() { return xScaleFactor; }
    static float GetGuiYScale() { return yScaleFactor; }
    static float ScreenWidthOverHeight() { return screenWidthOverHeight; }
    static bool IsAudioEnabled() { return isAudioEnabled; }
    void EnableAudio(bool enabled);
    void PlaySelectSfx();
    void SaveGameData() override;
    void AddTickets(int tickets) override;
    void LoadGameData();
    void IncrementGameStarts();
    int GetGameStarts() const;
    void CloseApplication();
    // The native side's word on a Play Games sign-in: "true" or "false", in any letter case.
    void OnGooglePlaySignedIn(const std::string& postScoresString);
    void CheckAchievementsPrizes();

    // One-time move of totals that older builds kept in preferences into the save record.
    void TransferToSaveLoad();
    engine::Routine GetOnlineSettings();
    // The daily activity report's steps; the report is a part of its own.
    engine::Routine GetTimestamp(std::function<void(DateTime)> callback);
    static DateTime UnixTimeStampToDateTime(double seconds);
    void SetRetentionDays(DateTime result);
    engine::Routine SendDailyAnalytics();
    engine::Routine SetRetentionDaysDimension();
    DailyReport& dailyReport() { return daily_; }

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

private:
    DailyReport daily_;
    StartupSequence startup_{*this};
};

}  // namespace pellark
