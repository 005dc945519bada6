#include "app/GameFlow.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "app/ScoreManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "engine/web/WebRequest.h"
#include "online/AchievementReports.h"
#include "online/Analytics.h"
#include "online/FacebookHandler.h"
#include "online/GameCenter.h"
#include "online/GooglePlay.h"
#include "online/ICloud.h"
#include "persist/PlayerPrefsManager.h"
#include "persist/SaveLoadManager.h"
#include "platform/DesktopStandIns.h"

namespace pellark {

using engine::Prefs;

void GameFlow::Read(const engine::Json& j, engine::LoadContext&) {
    std::string clip;
    if (engine::ReadField(j, "selectClip", clip)) selectClip = engine::Resources::Load<engine::AudioClip>(clip);
}

namespace {

long SettingNumber(const char* text, long fallback) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && v > 0 ? v : fallback;
}

// The web limits and the secrets of the build, handed to the engine before anything is fetched or logged.
void ApplyBuildSettings() {
    engine::WebSettings web;
    web.connectTimeoutMs = SettingNumber(build::WEB_CONNECT_TIMEOUT_MS, web.connectTimeoutMs);
    web.totalTimeoutMs = SettingNumber(build::WEB_TOTAL_TIMEOUT_MS, web.totalTimeoutMs);
    web.maxBodyBytes = static_cast<size_t>(SettingNumber(build::WEB_MAX_BODY_BYTES, static_cast<long>(web.maxBodyBytes)));
    web.maxRedirects = SettingNumber(build::WEB_MAX_REDIRECTS, web.maxRedirects);
    engine::WebRequest::Configure(web);
    engine::Log::AddSecret(build::SAVE_DATA_KEY);
    engine::Log::AddSecret(build::PREFS_SALT);
    engine::Log::AddSecret(build::REPLAY_SALT);
    engine::Log::AddSecret(build::DOCUMENT_SALT);
}

}  // namespace

void GameFlow::Awake() {
    instance = this;
    TicketWallet::current = this;
    ApplyBuildSettings();
    standIns_ = platform::DesktopStandIns::InstallMissing(engine::Application::persistentDataPath());
    // The native quit dialog answers by naming this object and this method.
    RegisterMessage("CloseApplication", [this](const std::string&) { CloseApplication(); });
    RegisterMessage("OnGooglePlaySignedIn", [this](const std::string& arg) { OnGooglePlaySignedIn(arg); });
    GooglePlay::Reset();
    GooglePlay::SignedIn.Subscribe(this, 0, [this](const void*, const GooglePlay::SignedInArgs&) { CheckAchievementsPrizes(); });
    TransferToSaveLoad();
    myAudioSource = GetComponent<engine::AudioSource>();
    if (engine::GameObject* engineObj = engine::GameObject::Find("GameEngine"))
        loadManager = engineObj->GetComponent<LoadManager>();
    float w = static_cast<float>(engine::Screen::width());
    float h = static_cast<float>(engine::Screen::height());
    xScaleFactor = w / 640.0f;
    yScaleFactor = h / 960.0f;
    screenWidthOverHeight = h > 0 ? w / h : 0.0f;
    IncrementGameStarts();
    isAudioEnabled = Prefs::GetInt("AudioDisabled") == 0;
}

void GameFlow::Start() {
    SaveLoadManager::instance()->LoadData();
    if (loadManager) loadManager->LoadFE(GAME_STATE::FE);
    LoadGameData();
    StartRoutine(GetOnlineSettings());
    if (!Prefs::HasKey(RATE_GAME_NUMGAMES)) Prefs::SetInt(RATE_GAME_NUMGAMES, 20);
    if (!Prefs::HasKey(SHOW_MAINMENU_RATEGAME)) Prefs::SetInt(SHOW_MAINMENU_RATEGAME, 1);
    Analytics::Init();
    FacebookHandler::Init();
    GameCenter::Init();
    GooglePlay::Init();
    GooglePlay::SignIn(true);
}

void GameFlow::OnDestroy() {
    if (TicketWallet::current == this) TicketWallet::current = nullptr;
    standIns_.reset();
    GooglePlay::SignedIn.Unsubscribe(this, 0);
    if (instance != this) return;
    instance = nullptr;
}

void GameFlow::AddTickets(int tickets) { ScoreManager::AddTickets(tickets); }

void GameFlow::EnableAudio(bool enabled) {
    Prefs::SetInt("AudioDisabled", enabled ? 0 : 1);
    isAudioEnabled = enabled;
}

void GameFlow::PlaySelectSfx() {
    if (isAudioEnabled && myAudioSource) myAudioSource->PlayOneShot(selectClip);
}

// The totals are the save record's; the key-value cloud may know of more games or a better score.
void GameFlow::LoadGameData() {
    ScoreManager::SetGamesPlayed(std::max(ScoreManager::GetGamesPlayed(), ICloud::GetValue(cloudKeyGamesPlayed)));
    ScoreManager::SetHighScore(std::max(ScoreManager::GetHighScore(), ICloud::GetValue(cloudKeyHighScore)));
}

void GameFlow::SaveGameData() {
    int games = std::max(ScoreManager::GetGamesPlayed(), ICloud::GetValue(cloudKeyGamesPlayed));
    int best = std::max(ScoreManager::GetHighScore(), ICloud::GetValue(cloudKeyHighScore));
    SaveLoadManager* save = SaveLoadManager::instance();
    ScoreManager::SetGamesPlayed(games);
    ScoreManager::SetHighScore(best);
    save->SaveData("");
    GooglePlay::SaveToCloud();
}

void GameFlow::IncrementGameStarts() { Prefs::SetInt("GameStarts", GetGameStarts() + 1); }

int GameFlow::GetGameStarts() const { return Prefs::GetInt("GameStarts"); }

void GameFlow::CloseApplication() { engine::Application::Quit(); }

void GameFlow::OnGooglePlaySignedIn(const std::string& postScoresString) {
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
    if (Prefs::GetInt(SaveLoadManager::TRANSFER_SAVE_LOAD_KEY) != 0) return;
    SaveLoadManager* save = SaveLoadManager::instance();
    StatVO& stats = save->gameData.stats;
    stats.tickets = PlayerPrefsManager::GetSafeInt(PlayerPrefsManager::TICKETS);
    stats.highscore = PlayerPrefsManager::GetSafeInt(PlayerPrefsManager::HIGH_SCORE);
    stats.gamesplayed = PlayerPrefsManager::GetSafeInt(PlayerPrefsManager::GAMES_PLAYED);
    save->SaveData("");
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
    if (!OnlineDocument::StoreIntegers(*doc, {RATE_GAME_NUMGAMES, SHOW_MAINMENU_RATEGAME}, "settings",
                                       "Settings document", usable))
        co_return;
    engine::Log::Info("settings", "Settings document applied");
}

DateTime GameFlow::UnixTimeStampToDateTime(double seconds) {
    // Whole seconds and the fraction apart, so that a present-day stamp keeps its tick precision.
    constexpr double kMinSeconds = -static_cast<double>(DateTime::UNIX_EPOCH_TICKS / DateTime::TICKS_PER_SECOND);
    constexpr double kMaxSeconds =
        static_cast<double>((DateTime::MAX_TICKS - DateTime::UNIX_EPOCH_TICKS) / DateTime::TICKS_PER_SECOND);
    if (!(seconds >= kMinSeconds)) seconds = kMinSeconds;
    if (seconds > kMaxSeconds) seconds = kMaxSeconds;
    double whole = std::floor(seconds);
    int64_t ticks = DateTime::UNIX_EPOCH_TICKS + static_cast<int64_t>(whole) * DateTime::TICKS_PER_SECOND +
                    std::llround((seconds - whole) * DateTime::TICKS_PER_SECOND);
    return DateTime(std::clamp<int64_t>(ticks, 0, DateTime::MAX_TICKS), DateTimeKind::Utc).ToLocalTime();
}

engine::Routine GameFlow::GetTimestamp(std::function<void(DateTime)> callback) {
    auto request = engine::WebRequest::Get(OnlineServer::TimestampUrl());
    co_await request;
    if (request->result() != engine::WebRequest::Result::Success) {
        engine::Log::Info("settings", "Time stamp not fetched: ", request->error());
        co_return;
    }
    if (!callback) co_return;
    // Text that is no number reads as 0, the start of 1970.
    const std::string& body = request->text();
    char* end = nullptr;
    double seconds = std::strtod(body.c_str(), &end);
    if (end == body.c_str() || !std::isfinite(seconds)) seconds = 0;
    callback(UnixTimeStampToDateTime(seconds));
}

void GameFlow::SetRetentionDays(DateTime result) {
    const DateTime& created = SaveLoadManager::instance()->gameData.accountCreationDate;
    double days = static_cast<double>(result.ticks() - created.ticks()) / static_cast<double>(DateTime::TICKS_PER_DAY);
    retentionDays = static_cast<int>(std::ceil(days));
}

namespace {

bool CreationDateKnown() {
    const DateTime& created = SaveLoadManager::instance()->gameData.accountCreationDate;
    // 2014-01-01: earlier dates are the record's "not yet set".
    constexpr int64_t kFirstKnownTicks = 635'241'312'000'000'000;
    return created.ticks() >= kFirstKnownTicks;
}

void SetCreationDate(DateTime serverTime) { SaveLoadManager::instance()->gameData.accountCreationDate = serverTime; }

}  // namespace

engine::Routine GameFlow::SetRetentionDaysDimension() {
    co_await GetTimestamp([this](DateTime t) { SetRetentionDays(t); });
    if (retentionDays < 0) {
        co_await GetTimestamp(&SetCreationDate);
        Analytics::SetUserProperty(Analytics::DIMENSION::RETENTION_DAYS, "-1");
        co_return;
    }
    if (CreationDateKnown()) {
        Analytics::SetUserProperty(Analytics::DIMENSION::RETENTION_DAYS, std::to_string(retentionDays));
        co_return;
    }
    co_await GetTimestamp(&SetCreationDate);
    if (CreationDateKnown()) {
        // A player who has just been given a creation date has been with the game for 0 days.
        retentionDays = 0;
        Analytics::SetUserProperty(Analytics::DIMENSION::RETENTION_DAYS, "0");
    } else {
        Analytics::SetUserProperty(Analytics::DIMENSION::RETENTION_DAYS, "-2");
    }
}

engine::Routine GameFlow::SendDailyAnalytics() {
    // A report still waiting on the server would otherwise be doubled by a quick second resume.
    if (dailyReportRunning_) co_return;
    std::string stored = Prefs::GetString(LAST_SENT_DAILY_ANALYTICS, "0");
    char* end = nullptr;
    long long lastTicks = std::strtoll(stored.c_str(), &end, 10);
    if (end == stored.c_str() || *end != '\0') {
        // Read as "never sent", so that one bad entry does not stop the reports for good.
        engine::Log::Warning("settings", "Preference \"", LAST_SENT_DAILY_ANALYTICS, "\" is not a number: \"", stored,
                             "\"; sending the daily report now");
        lastTicks = 0;
    }
    constexpr int64_t kDayTicks = 1440LL * 60 * DateTime::TICKS_PER_SECOND;
    if (clock().ticks() - lastTicks <= kDayTicks) co_return;
    dailyReportRunning_ = true;
    co_await SetRetentionDaysDimension();
    std::string state = GameStateName(GameStateManager::GetGameState());
    if (engine::Application::platform() == engine::RuntimePlatform::Android)
        Analytics::TrackScreen("[Android] PLK - " + state);
    else if (engine::Application::platform() == engine::RuntimePlatform::IPhonePlayer)
        Analytics::TrackScreen("[iOS] PLK - " + state);
    Analytics::LogEvent("Session", "OnActiveSession", "Daily", 0);
    Prefs::SetString(LAST_SENT_DAILY_ANALYTICS, std::to_string(clock().ticks()));
    dailyReportRunning_ = false;
}

void GameFlow::OnApplicationPause(bool paused) {
    if (paused) return;
    StartRoutine(SendDailyAnalytics());
    engine::AudioListener::SetPause(false);
}

void GameFlow::OnApplicationFocus(bool focused) {
    if (focused) engine::AudioListener::SetPause(false);
}

}  // namespace pellark
