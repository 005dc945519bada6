/*
 * Ties the application's life cycle to the tickets, the audio switch, the saved totals, the online
 * settings and the daily report. Awake publishes the object as instance and as the ticket wallet
 * and hooks up its messages before startup_ is told; OnDestroy takes the pointers and the
 * subscription back. Totals and tickets are kept by ScoreManager and the report by daily_, so
 * those methods mostly pass calls on. Downloaded settings end up in the preferences, not in fields
 * here.
 */
#include "app/GameFlow.h"

#include <algorithm>
#include <cctype>

#include "app/ScoreManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/web/WebRequest.h"
#include "online/AchievementReports.h"
#include "online/GooglePlay.h"
#include "online/ICloud.h"
#include "online/SaveCommit.h"
#include "persist/PlayerPrefsManager.h"
#include "persist/SaveLoadManager.h"

namespace pellark {

using engine::Prefs;

void GameFlow::Read(const engine::Json& j, engine::LoadContext&) {
    std::string clip;
    // Without a "selectClip" entry the clip stays as it was.
    if (engine::ReadField(j, "selectClip", clip)) selectClip = engine::Resources::Load<engine::AudioClip>(clip);
}

void GameFlow::Awake() {
    instance = this;
    TicketWallet::current = this;
    // The native quit dialog answers by naming this object and this method.
    RegisterMessage("CloseApplication", [this](const std::string&) { CloseApplication(); });
    RegisterMessage("OnGooglePlaySignedIn", [this](const std::string& arg) { OnGooglePlaySignedIn(arg); });
    GooglePlay::Reset();
    // The handler captures this, so OnDestroy has to unsubscribe with the same owner and number.
    GooglePlay::SignedIn.Subscribe(this, 0, [this](const void*, const GooglePlay::SignedInArgs&) { CheckAchievementsPrizes(); });
    startup_.Created();
}

void GameFlow::Start() { startup_.SceneStarted(); }

void GameFlow::OnDestroy() {
    // A newer GameFlow may have taken over the wallet by now; its pointer must survive the old
    // object's end. The test of instance below does the same.
    if (TicketWallet::current == this) TicketWallet::current = nullptr;
    startup_.Ended();
    GooglePlay::SignedIn.Unsubscribe(this, 0);
    if (instance != this) return;
    instance = nullptr;
}

void GameFlow::AddTickets(int tickets) { ScoreManager::AddTickets(tickets); }

void GameFlow::EnableAudio(bool enabled) {
    // The preference holds the opposite of the flag: enabling audio stores 0, disabling it stores
    // 1.
    Prefs::SetInt("AudioDisabled", enabled ? 0 : 1);
    isAudioEnabled = enabled;
}

void GameFlow::PlaySelectSfx() {
    if (isAudioEnabled && myAudioSource) myAudioSource->PlayOneShot(selectClip);
}

// The totals are the save record's; the key-value cloud may know of more games or a better score.
void GameFlow::LoadGameData() {
    // Taking the larger value means neither side can lower the other: 40 games in the record and
    // 55 in the cloud give 55.
    ScoreManager::SetGamesPlayed(std::max(ScoreManager::GetGamesPlayed(), ICloud::GetValue(cloudKeyGamesPlayed)));
    ScoreManager::SetHighScore(std::max(ScoreManager::GetHighScore(), ICloud::GetValue(cloudKeyHighScore)));
}

void GameFlow::SaveGameData() { SaveCommit::Commit({cloudKeyGamesPlayed, cloudKeyHighScore}); }

void GameFlow::IncrementGameStarts() { Prefs::SetInt("GameStarts", GetGameStarts() + 1); }

int GameFlow::GetGameStarts() const { return Prefs::GetInt("GameStarts"); }

void GameFlow::CloseApplication() { engine::Application::Quit(); }

void GameFlow::OnGooglePlaySignedIn(const std::string& postScoresString) {
    // The answer is trimmed and lowercased before the test: " True\n" has first 1 and last 4,
    // which cuts out "True" and gives "true". Blank text finds no first character, becomes an
    // empty word and raises nothing.
    size_t first = postScoresString.find_first_not_of(" \t\r\n");
    size_t last = postScoresString.find_last_not_of(" \t\r\n");
    std::string word = first == std::string::npos ? "" : postScoresString.substr(first, last - first + 1);
    std::transform(word.begin(), word.end(), word.begin(), [](unsigned char c) { return std::tolower(c); });
    if (word != "true") return;
    GooglePlaySignedIn.Raise(this);
}

void GameFlow::CheckAchievementsPrizes() { AchievementReports::CheckAchievementsPrizes(); }

void GameFlow::TransferToSaveLoad() {
    if (engine::Application::platform() != engine::RuntimePlatform::IPhonePlayer) return;
    // The copy overwrites the record's three totals, so it must run once only; a second run would
    // put old values over newer ones.
    if (Prefs::GetInt(SaveLoadManager::TRANSFER_SAVE_LOAD_KEY) != 0) return;
    SaveLoadManager* save = SaveLoadManager::instance();
    StatVO& stats = save->gameData.stats;
    stats.tickets = PlayerPrefsManager::GetSafeInt(PlayerPrefsManager::TICKETS);
    stats.highscore = PlayerPrefsManager::GetSafeInt(PlayerPrefsManager::HIGH_SCORE);
    stats.gamesplayed = PlayerPrefsManager::GetSafeInt(PlayerPrefsManager::GAMES_PLAYED);
    save->SaveData("");
    // Set after the save, so that a transfer interrupted before this point is done again at the
    // next call.
    Prefs::SetInt(SaveLoadManager::TRANSFER_SAVE_LOAD_KEY, 1);
}

engine::Routine GameFlow::GetOnlineSettings() {
    auto request = engine::WebRequest::Get(OnlineServer::DocumentUrl(OnlineServer::SettingsBase(), settingsVersion, settingsFile));
    co_await request;
    if (request->result() != engine::WebRequest::Result::Success) {
        engine::Log::Info("settings", "Settings document not fetched: ", request->error());
        co_return;
    }
    std::string why;
    auto doc = OnlineDocument::Open(request->text(), secretKey, why);
    if (!doc) {
        engine::Log::Warning("settings", "Settings document ignored: ", why);
        co_return;
    }
    // Only what the prompts can use: a period of 0 (never) up to more games than anyone plays, and the
    // menu button's switch.
    auto usable = OnlineDocument::InRange({{RATE_GAME_NUMGAMES, 0, 100000}, {SHOW_MAINMENU_RATEGAME, 0, 1}}, "settings",
                                          "Settings document");
    // A false return ends the routine here, so the log says "applied" only when the values were
    // stored.
    if (!OnlineDocument::StoreIntegers(*doc, {RATE_GAME_NUMGAMES, SHOW_MAINMENU_RATEGAME}, "settings",
                                       "Settings document", usable))
        co_return;
    engine::Log::Info("settings", "Settings document applied");
}

engine::Routine GameFlow::GetTimestamp(std::function<void(DateTime)> callback) {
    // A plain function, not a coroutine: the callback moves straight into the routine that
    // DailyReport returns.
    return DailyReport::GetTimestamp(std::move(callback));
}

DateTime GameFlow::UnixTimeStampToDateTime(double seconds) { return DailyReport::UnixTimeStampToDateTime(seconds); }

// The routine works on daily_, a member, so this object must outlive it.
engine::Routine GameFlow::SendDailyAnalytics() { return daily_.Send(); }

engine::Routine GameFlow::SetRetentionDaysDimension() { return daily_.SetRetentionDaysDimension(); }

void GameFlow::SetRetentionDays(DateTime result) { daily_.SetRetentionDays(result); }

void GameFlow::OnApplicationPause(bool paused) {
    if (paused) return;
    // Each resume may start this, since Send itself returns early while a report is running or the
    // last one is no more than a day old.
    StartRoutine(SendDailyAnalytics());
    engine::AudioListener::SetPause(false);
}

void GameFlow::OnApplicationFocus(bool focused) {
    // Regaining focus lifts the audio pause even when no resume comes with it; losing focus
    // changes nothing here.
    if (focused) engine::AudioListener::SetPause(false);
}

}  // namespace pellark
