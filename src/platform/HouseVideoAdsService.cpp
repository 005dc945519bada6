/*
 * Plays a local advert behind the rewarded-ad interface, with handlers called from a
 * CallbackThread as an SDK would. An advert is loaded, shown once and must be loaded again before
 * the next show. Its state is shared with the queued callbacks, so they stay valid when the advert
 * is destroyed first.
 */
#include "platform/HouseVideoAdsService.h"

#include <mutex>

#include "engine/audio/AudioSource.h"
#include "platform/HouseVideoPanel.h"

namespace platform {

namespace {

// What the advert and its callbacks share; the handlers are dropped when the advert goes.
struct AdState {
    std::mutex mutex;
    RewardedAd::Handlers handlers;
    std::atomic<bool> loaded{false};
    std::atomic<bool> showing{false};

    void Fire(std::function<void()> RewardedAd::Handlers::*which) {
        std::function<void()> fn;
        {
            std::lock_guard<std::mutex> lock(mutex);
            // The handler is copied under the lock and called outside it, so it may call
            // SetHandlers on the same advert without deadlocking.
            fn = handlers.*which;
        }
        if (fn) fn();
    }
};

}  // namespace

class HouseVideoAd : public RewardedAd {
public:
    HouseVideoAd(std::shared_ptr<CallbackThread> thread, std::shared_ptr<HouseVideoAdsService::SharedOptions> options)
        : thread_(std::move(thread)), options_(std::move(options)) {}
    ~HouseVideoAd() override {
        std::lock_guard<std::mutex> lock(state_->mutex);
        // Callbacks still queued keep the state alive but then find empty handlers and do nothing.
        state_->handlers = {};
    }

    void SetHandlers(Handlers handlers) override {
        std::lock_guard<std::mutex> lock(state_->mutex);
        state_->handlers = std::move(handlers);
    }

    void Load() override {
        auto state = state_;
        // The option is read when Load is called, not when the delay ends.
        bool fail = options_->failLoads;
        thread_->Post(
            [state, fail] {
                if (fail) {
                    state->Fire(&Handlers::failedToLoad);
                    return;
                }
                state->loaded = true;
                state->Fire(&Handlers::loaded);
            },
            options_->loadDelay);
    }

    bool IsLoaded() const override { return state_->loaded; }

    void Show() override {
        auto state = state_;
        // exchange lets a single caller claim the show; an advert that isn't loaded fails first
        // and leaves `showing` untouched.
        if (!state->loaded || state->showing.exchange(true)) {
            thread_->Post([state] { state->Fire(&Handlers::failedToShow); });
            return;
        }
        state->loaded = false;
        engine::AudioListener::SetPause(true);
        thread_->Post([state] { state->Fire(&Handlers::opening); });
        // The panel's callback holds the thread weakly, so an open panel doesn't keep it alive;
        // once its owners are gone, the result is dropped.
        std::weak_ptr<CallbackThread> weakThread = thread_;
        HouseVideoPanel::Open([state, weakThread](bool watched) {
            auto thread = weakThread.lock();
            if (!thread) return;
            thread->Post([state, watched] {
                if (watched) state->Fire(&Handlers::userEarnedReward);
                // Cleared before `closed` fires, so that handler can already show an advert that
                // has been loaded again. The reward comes before both.
                state->showing = false;
                state->Fire(&Handlers::closed);
            });
        });
    }

private:
    std::shared_ptr<AdState> state_ = std::make_shared<AdState>();
    std::shared_ptr<CallbackThread> thread_;
    std::shared_ptr<HouseVideoAdsService::SharedOptions> options_;
};

HouseVideoAdsService::HouseVideoAdsService(Options options)
    : options_(std::make_shared<SharedOptions>()) {
    options_->loadDelay = options.loadDelay;
    options_->failLoads = options.failLoads;
}

void HouseVideoAdsService::Initialize(std::function<void()> done) {
    thread_->Post(std::move(done), std::chrono::milliseconds(100));
}

std::unique_ptr<RewardedAd> HouseVideoAdsService::CreateRewardedAd(const std::string&) {
    // The ad unit id is ignored: each advert shares this service's thread and options.
    return std::make_unique<HouseVideoAd>(thread_, options_);
}

}  // namespace platform
