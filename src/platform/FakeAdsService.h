#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/AdsService.h"

namespace platform {

// An advertising SDK for tests: nothing happens until the test says so. Each created ad is kept so a
// test can make it load, fail, open, earn and close.
class FakeAdsService : public AdsService {
public:
    struct State {
        std::function<void()> initDone;
        bool secondaryStarted = false;
        int created = 0;
        int loads = 0;
        int shows = 0;
        bool loaded = false;
        std::string adUnitId;
        RewardedAd::Handlers handlers;
    };

    class Ad : public RewardedAd {
    public:
        explicit Ad(std::shared_ptr<State> s) : s_(std::move(s)) {}
        ~Ad() override { s_->handlers = {}; s_->loaded = false; }
        void SetHandlers(Handlers h) override { s_->handlers = std::move(h); }
        void Load() override { ++s_->loads; }
        bool IsLoaded() const override { return s_->loaded; }
        void Show() override { ++s_->shows; }

    private:
        std::shared_ptr<State> s_;
    };

    std::shared_ptr<State> state = std::make_shared<State>();

    void Initialize(std::function<void()> done) override { state->initDone = std::move(done); }
    void InitializeSecondary() override { state->secondaryStarted = true; }
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override {
        ++state->created;
        state->adUnitId = adUnitId;
        return std::make_unique<Ad>(state);
    }

    // What the SDK would do.
    void FinishInit() { if (state->initDone) state->initDone(); }
    void FinishLoad() {
        state->loaded = true;
        if (state->handlers.loaded) state->handlers.loaded();
    }
    void FailLoad() { if (state->handlers.failedToLoad) state->handlers.failedToLoad(); }
    // The player watched (or skipped) the shown ad.
    void Watch(bool earned) {
        state->loaded = false;
        if (state->handlers.opening) state->handlers.opening();
        if (earned && state->handlers.userEarnedReward) state->handlers.userEarnedReward();
        if (state->handlers.closed) state->handlers.closed();
    }
};

}  // namespace platform
