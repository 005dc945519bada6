#include "online/Admob.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "online/AdInterstitial.h"

namespace pellark {

void Admob::Awake() {
    instance = this;
    if (!engine::Application::IsMobile()) return;
    platform::AdsService* ads = platform::AdsService::Current();
    if (!ads) return;
    std::weak_ptr<Flags> flags = flags_;
    ads->Initialize([flags] {
        if (auto f = flags.lock()) f->initialized = true;
    });
    ads->InitializeSecondary();
}

void Admob::OnDestroy() {
    rewardedAd.reset();
    if (instance == this) instance = nullptr;
}

void Admob::RequestRewardedAd() {
    if (!engine::Application::IsMobile()) return;
    platform::AdsService* ads = platform::AdsService::Current();
    if (!ads) return;
    rewardedAd.reset();
    rewardedAd = ads->CreateRewardedAd(REWARDED_ADUNIT);
    if (!rewardedAd) return;
    std::weak_ptr<Flags> weak = flags_;
    auto set = [weak](std::atomic<bool> Flags::*flag) {
        return [weak, flag] {
            if (auto f = weak.lock()) ((*f).*flag) = true;
        };
    };
    platform::RewardedAd::Handlers h;
    h.loaded = [] {};
    h.failedToLoad = set(&Flags::_handleRewardedAdFailedToLoad);
    h.opening = set(&Flags::_handleRewardedAdOpening);
    h.failedToShow = [] {};
    h.userEarnedReward = set(&Flags::_handleUserEarnedReward);
    h.closed = set(&Flags::_handleRewardedAdClosed);
    rewardedAd->SetHandlers(std::move(h));
    rewardedAd->Load();
}

void Admob::Update() {
    Flags& f = *flags_;
    if (f.initialized.exchange(false)) {
        _isInitialized = true;
        RequestRewardedAd();
    }
    if (f._handleRewardedAdFailedToLoad.exchange(false)) {
        ++_rewardedTries;
        if (_rewardedTries <= MAX_REWARDED_TRIES) RequestRewardedAd();
    }
    f._handleRewardedAdOpening = false;
    if (f._handleRewardedAdClosed.exchange(false)) {
        if (f._handleUserEarnedReward.exchange(false)) VideoRewardPopup();
        _rewardedTries = 1;
        RequestRewardedAd();
        engine::AudioListener::SetPause(false);
    }
}

void Admob::VideoRewardPopup() {
    if (AdInterstitial::instance) AdInterstitial::instance->RewardEarned();
    // The reward dialog belongs to the native bridge, which sits above this layer.
    engine::GameObject* handler = engine::GameObject::Find("NativeHandler");
    if (!handler || !handler->SendMessage("VideoRewardPopup"))
        engine::Log::Warning("ads", "No \"NativeHandler\" to show the reward dialog");
}

bool Admob::RewardedVideoIsLoaded() const {
    return engine::Application::IsMobile() && _isInitialized && rewardedAd && rewardedAd->IsLoaded();
}

void Admob::RewardedVideoShowAd() {
    if (engine::Application::IsMobile() && rewardedAd) rewardedAd->Show();
}

}  // namespace pellark
