#include "ui/InfoOverlayController.h"

#include "app/GameFlow.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "pellark/AssetPaths.h"
#include "pellark/BuildSettings.h"
#include "platform/NativeMessage.h"
#include "platform/UrlOpener.h"
#include "ui/InfoOverlayViewPresenter.h"

namespace pellark {

namespace {
void PlaySelect() {
    if (GameFlow::instance) GameFlow::instance->PlaySelectSfx();
}

void OpenUrl(const std::string& url) { platform::UrlOpener::Open(url); }
}  // namespace

void InfoOverlayController::Awake() {
    _infoOverlayViewPresenter = gameObject().GetComponentInChildren<InfoOverlayViewPresenter>(true);
    if (InfoOverlayViewPresenter* p = _infoOverlayViewPresenter) {
        _wiring.Connect(p->FanPageButton, this, &InfoOverlayController::FanPage);
        _wiring.Connect(p->MoreGamesButton, this, &InfoOverlayController::MoreGames);
        _wiring.Connect(p->WebsiteButton, this, &InfoOverlayController::Website);
    }
}

// The label finds its text widget when it wakes, which may be after this controller did.
void InfoOverlayController::Start() {
    if (_infoOverlayViewPresenter && _infoOverlayViewPresenter->VersionText)
        _infoOverlayViewPresenter->VersionText->SetText(build::VERSION);
}

void InfoOverlayController::OnDestroy() { _wiring.DisconnectAll(); }

ViewPresenter* InfoOverlayController::GetViewPresenter() const { return _infoOverlayViewPresenter; }

void InfoOverlayController::FanPage(const void*, const engine::EventArgs&) {
    PlaySelect();
    // The native-message receiver owns the fan page: the social network's app when installed, else its site.
    if (engine::GameObject* handler = engine::GameObject::Find(platform::NativeMessage::NATIVE_HANDLER))
        handler->SendMessage(platform::NativeMessage::FACEBOOK_VISIT_FANPAGE);
}

void InfoOverlayController::MoreGames(const void*, const engine::EventArgs&) {
    PlaySelect();
    OpenUrl(MoreGamesUrl());
}

void InfoOverlayController::Website(const void*, const engine::EventArgs&) {
    PlaySelect();
    OpenUrl(build::WEBSITE_URL);
}

// The store search on Android, the app store's developer page elsewhere; the Linux desktop has only its
// browser, so it gets the web form of the store search.
std::string InfoOverlayController::MoreGamesUrl() {
    switch (engine::Application::platform()) {
        case engine::RuntimePlatform::Android: return build::MORE_GAMES_URL_ANDROID;
        case engine::RuntimePlatform::LinuxPlayer: return build::MORE_GAMES_URL_WEB;
        default: return build::MORE_GAMES_URL_IOS;
    }
}

}  // namespace pellark
