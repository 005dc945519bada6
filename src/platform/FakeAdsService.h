#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/AdsService.h"

namespace platform {

// An advertising SDK for tests: nothing happens until the test says so. Each created ad keeps its own
// handlers, so a test can make the newest one load, fail, open, earn and close, and make an earlier
// one still answer as long as it lives.
class FakeAdsService : public AdsService {
public:
    struct AdState {
        bool loaded = false;
        bool alive = true;
        RewardedAd::Handlers handlers;
    };
    struct State {
        std::function<void()> initDone;
        bool secondaryStarted = false;
        int created = 0;
        int loads = 0;
        int shows = 0;
        std::string adUnitId;
        // Every ad created, oldest first.
        std::vector<std::shared_ptr<AdState>> ads;
    };

    class Ad : public RewardedAd {
    public:
        Ad(std::shared_ptr<State> s, std::shared_ptr<AdState> ad) : s_(std::move(s)), ad_(std::move(ad)) {}
        ~Ad() override {
            ad_->handlers = {};
            ad_->loaded = false;
            ad_->alive = false;
        }
        void SetHandlers(Handlers h) override { ad_->handlers = std::move(h); }
        void Load() override { ++s_->loads; }
        bool IsLoaded() const override { return ad_->loaded; }
        void Show() override { ++s_->shows; }

    private:
        std::shared_ptr<State> s_;
        std::shared_ptr<AdState> ad_;
    };

    std::shared_ptr<State> state = std::make_shared<State>();

    void Initialize(std::function<void()> done) override { state->initDone = std::move(done); }
    void InitializeSecondary() override { state->secondaryStarted = true; }
    std::unique_ptr<RewardedAd> CreateRewardedAd(const std::string& adUnitId) override {
        ++state->created;
        state->adUnitId = adUnitId;
        state->ads.push_back(std::make_shared<AdState>());
        return std::make_unique<Ad>(state, state->ads.back());
    }

    // What the SDK would do, with the newest ad unless told which.
    void FinishInit() { if (state->initDone) state->initDone(); }
    void FinishLoad() {
        if (state->ads.empty()) return;
        AdState& ad = *state->ads.back();
        ad.loaded = true;
        Call(ad.handlers.loaded);
    }
    void FailLoad() {
        if (!state->ads.empty()) Call(state->ads.back()->handlers.failedToLoad);
    }
    // The player watched (or skipped) the shown ad.
    void Watch(bool earned) {
        if (state->ads.empty()) return;
        AdState& ad = *state->ads.back();
        ad.loaded = false;
        Call(ad.handlers.opening);
        if (earned) Call(ad.handlers.userEarnedReward);
        Call(ad.handlers.closed);
    }
    // The reward of the `index`-th ad created (from 0), which may come after it closed.
    void Earn(size_t index) { Call(state->ads.at(index)->handlers.userEarnedReward); }

private:
    static void Call(const std::function<void()>& f) {
        if (f) f();
    }
};

}  // namespace platform
