/*
 * Keeps a rewarded advert loaded and turns the SDK's callbacks into work on the game's own frame.
 * Awake starts the SDK, and the first Update after it reports ready requests an advert. From then
 * on Update reads the flags: a failed load is tried again, and a closed advert is paid or set
 * aside in closed_ while the next one loads. Earned rewards go to AdInterstitial as a count, and
 * the "NativeHandler" object is asked for the dialog.
 */
#include "online/Admob.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "online/AdInterstitial.h"

namespace pellark {

void Admob::Awake() {
    instance = this;
    if (!engine::Application::IsMobile()) return;
    platform::AdsService* ads = platform::AdsService::Current();
    if (!ads) return;
    // The callback holds only a weak pointer, so an answer that comes after this component is
    // destroyed does nothing.
    std::weak_ptr<std::atomic<bool>> initialized = initialized_;
    ads->Initialize([initialized] {
        if (auto i = initialized.lock()) *i = true;
    });
    ads->InitializeSecondary();
}

void Admob::OnDestroy() {
    rewardedAd.reset();
    // Once an advert is gone it calls nothing more, so what it earned is known now.
    for (Closed& c : closed_) c.ad.reset();
    if (flags_->_handleUserEarnedReward || std::any_of(closed_.begin(), closed_.end(), [](const Closed& c) {
            return c.flags->_handleUserEarnedReward.load();
        }))
        engine::Log::Warning("ads", "A rewarded video's reward is lost: the game closed before it was shown");
    closed_.clear();
    if (instance == this) instance = nullptr;
}

void Admob::RequestRewardedAd() {
    if (!engine::Application::IsMobile()) return;
    platform::AdsService* ads = platform::AdsService::Current();
    if (!ads) return;
    rewardedAd.reset();
    flags_ = std::make_shared<Flags>();
    rewardedAd = ads->CreateRewardedAd(REWARDED_ADUNIT);
    if (!rewardedAd) return;
    std::weak_ptr<Flags> weak = flags_;
    // Builds a handler that raises one flag of this advert. Holding the flags weakly, it falls
    // silent once neither flags_ nor closed_ owns them.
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
    // Handlers go in before Load, so an early answer is not missed.
    rewardedAd->SetHandlers(std::move(h));
    rewardedAd->Load();
}

void Admob::Update() {
    // exchange reads and clears in one step, so a callback from another thread is handled once and
    // never wiped unseen.
    if (initialized_->exchange(false)) {
        _isInitialized = true;
        RequestRewardedAd();
    }
    HandleLateRewards();
    Flags& f = *flags_;
    if (f._handleRewardedAdFailedToLoad.exchange(false)) {
        // Counting from 0, failures 1 to 3 bring a new request and the 4th does not. After a
        // closed advert the count restarts at 1, which leaves two retries.
        ++_rewardedTries;
        if (_rewardedTries <= MAX_REWARDED_TRIES) RequestRewardedAd();
    }
    f._handleRewardedAdOpening = false;
    if (f._handleRewardedAdClosed.exchange(false)) {
        // An advert without its reward moves to closed_ before the next request, which would
        // otherwise destroy it and replace its flags. Closed at 100.0 seconds, it is kept until
        // 105.0.
        if (f._handleUserEarnedReward.exchange(false)) VideoRewardPopup();
        else closed_.push_back({std::move(rewardedAd), flags_, engine::Time::unscaledTime() + kLateRewardSeconds});
        _rewardedTries = 1;
        RequestRewardedAd();
        engine::AudioListener::SetPause(false);
    }
}

void Admob::HandleLateRewards() {
    const double now = engine::Time::unscaledTime();
    for (auto it = closed_.begin(); it != closed_.end();) {
        // An advert that has had its time is let go first: after that it can earn nothing more.
        if (now >= it->until) it->ad.reset();
        // Clearing the flag and erasing the entry make a late reward pay once. An entry whose
        // advert was released without a reward is erased as well; the others wait for the next
        // frame.
        if (it->flags->_handleUserEarnedReward.exchange(false)) {
            VideoRewardPopup();
            it = closed_.erase(it);
        } else if (!it->ad) {
            it = closed_.erase(it);
        } else {
            ++it;
        }
    }
}

void Admob::VideoRewardPopup() {
    // The reward is counted before the dialog is asked for, because VideoReward ignores a
    // confirmation when nothing is owed.
    if (AdInterstitial::instance) AdInterstitial::instance->RewardEarned();
    // The reward dialog belongs to the native bridge, which sits above this layer.
    engine::GameObject* handler = engine::GameObject::Find("NativeHandler");
    if (!handler || !handler->SendMessage("VideoRewardPopup"))
        engine::Log::Warning("ads", "No \"NativeHandler\" to show the reward dialog");
}

bool Admob::RewardedVideoIsLoaded() const {
    return engine::Application::IsMobile() && _isInitialized && rewardedAd && rewardedAd->IsLoaded();
}

// Does not check that the advert is loaded; AdInterstitial asks RewardedVideoIsLoaded first.
void Admob::RewardedVideoShowAd() {
    if (engine::Application::IsMobile() && rewardedAd) rewardedAd->Show();
}

}  // namespace pellark
