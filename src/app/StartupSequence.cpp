#include "app/StartupSequence.h"

#include <cstdlib>

#include "app/DisplayScale.h"
#include "app/GameFlow.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "app/LoadingController.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/prefs/Prefs.h"
#include "engine/web/WebRequest.h"
#include "online/Analytics.h"
#include "online/FacebookHandler.h"
#include "online/GameCenter.h"
#include "online/GooglePlay.h"
#include "persist/SaveLoadManager.h"
#include "pellark/BuildSettings.h"

namespace pellark {

using engine::Prefs;

namespace {

// The whole text must be a positive decimal number: "2500" gives 2500, while "2500ms", "0" and
// "-5" give the fallback.
long SettingNumber(const char* text, long fallback) {
    char* end = nullptr;
    long v = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && v > 0 ? v : fallback;
}

// The web limits and the secrets of the build, handed to the engine before anything is fetched or logged.
void ApplyBuildSettings() {
    engine::WebSettings web;
    // Each fallback is the value WebSettings starts with, so an unusable setting leaves that
    // default in force.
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

void StartupSequence::Created() {
    ApplyBuildSettings();
    standIns_ = platform::DesktopStandIns::InstallMissing(engine::Application::persistentDataPath());
    flow_.TransferToSaveLoad();
    flow_.myAudioSource = flow_.GetComponent<engine::AudioSource>();
    // Without this object the controller's load manager stays as it was, hence the test in
    // SceneStarted.
    if (engine::GameObject* engineObj = engine::GameObject::Find("GameEngine"))
        flow_.loadManager = engineObj->GetComponent<LoadManager>();
    const DisplayScale scale = DisplayScale::Of(engine::Screen::width(), engine::Screen::height());
    GameFlow::xScaleFactor = scale.x;
    GameFlow::yScaleFactor = scale.y;
    GameFlow::screenWidthOverHeight = scale.widthOverHeight;
    flow_.IncrementGameStarts();
    // The preference holds the opposite of the switch: a stored 1 turns audio off.
    GameFlow::isAudioEnabled = Prefs::GetInt("AudioDisabled") == 0;
}

void StartupSequence::SceneStarted() {
    SaveLoadManager::instance()->LoadData();
    if (flow_.loadManager) flow_.loadManager->LoadFE(GAME_STATE::FE);
    if (LoadingController::instance) LoadingController::instance->HoldBack(kLoadingScreenAfter);
    // The front end loads over the next frames; the rest of the start runs in this one.
    flow_.LoadGameData();
    flow_.StartRoutine(flow_.GetOnlineSettings());
    // Written only when absent, so a value stored by an earlier run survives.
    if (!Prefs::HasKey(GameFlow::RATE_GAME_NUMGAMES)) Prefs::SetInt(GameFlow::RATE_GAME_NUMGAMES, 20);
    if (!Prefs::HasKey(GameFlow::SHOW_MAINMENU_RATEGAME)) Prefs::SetInt(GameFlow::SHOW_MAINMENU_RATEGAME, 1);
    Analytics::Init();
    FacebookHandler::Init();
    GameCenter::Init();
    GooglePlay::Init();
    GooglePlay::SignIn(true);
}

void StartupSequence::Ended() { standIns_.reset(); }

}  // namespace pellark
