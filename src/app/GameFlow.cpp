#include "app/GameFlow.h"

#include <algorithm>
#include <cctype>

#include "app/LoadManager.h"
#include "app/ScoreManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Application.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/prefs/Prefs.h"
#include "engine/resources/Resources.h"
#include "online/AchievementReports.h"
#include "online/Analytics.h"
#include "online/FacebookHandler.h"
#include "online/GameCenter.h"
#include "online/GameServiceHooks.h"
#include "online/GooglePlay.h"
#include "online/ICloud.h"
#include "persist/PlayerPrefsManager.h"
#include "persist/SaveLoadManager.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(GameFlow);

using engine::Prefs;

void GameFlow::Read(const engine::Json& j, engine::LoadContext&) {
    std::string clip;
    if (engine::ReadField(j, "selectClip", clip)) selectClip = engine::Resources::Load<engine::AudioClip>(clip);
}

void GameFlow::Awake() {
    instance = this;
    // The native quit dialog answers by naming this object and this method.
    RegisterMessage("CloseApplication", [this](const std::string&) { CloseApplication(); });
    RegisterMessage("OnGooglePlaySignedIn", [this](const std::string& arg) { OnGooglePlaySignedIn(arg); });
    GooglePlay::Reset();
    GameServiceHooks::checkAchievementsPrizes = [this] { CheckAchievementsPrizes(); };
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
    if (instance != this) return;
    instance = nullptr;
    GameServiceHooks::checkAchievementsPrizes = nullptr;
}

void GameFlow::EnableAudio(bool enabled) {
    Prefs::SetInt("AudioDisabled", enabled ? 0 : 1);
    isAudioEnabled = enabled;
}

void GameFlow::PlaySelectSfx() {
    if (isAudioEnabled && myAudioSource) myAudioSource->PlayOneShot(selectClip);
}

void GameFlow::LoadGameData() {
    const StatVO& stats = SaveLoadManager::instance()->gameData.stats;
    ScoreManager::SetTickets(stats.tickets);
    ScoreManager::SetGamesPlayed(std::max(stats.gamesplayed, ICloud::GetValue(cloudKeyGamesPlayed)));
    ScoreManager::SetHighScore(std::max(stats.highscore, ICloud::GetValue(cloudKeyHighScore)));
}

void GameFlow::SaveGameData() {
    int games = std::max(ScoreManager::GetGamesPlayed(), ICloud::GetValue(cloudKeyGamesPlayed));
    int best = std::max(ScoreManager::GetHighScore(), ICloud::GetValue(cloudKeyHighScore));
    SaveLoadManager* save = SaveLoadManager::instance();
    StatVO& stats = save->gameData.stats;
    stats.tickets = ScoreManager::GetTickets();
    stats.gamesplayed = games;
    stats.highscore = best;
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
    if (GameServiceHooks::checkInGameAchievements) GameServiceHooks::checkInGameAchievements();
    if (GameServiceHooks::submitGooglePlayLeaderboards) GameServiceHooks::submitGooglePlayLeaderboards();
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

engine::Routine GameFlow::GetOnlineSettings() { co_return; }

engine::Routine GameFlow::SendDailyAnalytics() { co_return; }

void GameFlow::OnApplicationPause(bool paused) {
    if (paused) return;
    StartRoutine(SendDailyAnalytics());
    engine::AudioListener::SetPause(false);
}

void GameFlow::OnApplicationFocus(bool focused) {
    if (focused) engine::AudioListener::SetPause(false);
}

}  // namespace pellark
