#pragma once
// A booted game on its main menu, with a native side that records what it is asked and a sound device
// that counts the select clicks.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "CountingAudioDevice.h"
#include "TestWorld.h"
#include "app/GameFlow.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "online/AdInterstitial.h"
#include "online/Analytics.h"
#include "platform/FakeAnalyticsService.h"
#include "platform/FakeNativeSide.h"
#include "prizes/PrizesManager.h"
#include "ui/FE.h"
#include "view/ButtonViewPresenter.h"
#include "view/ToggleViewPresenter.h"

namespace pellark::test {

class FrontEndTest : public ::testing::Test {
protected:
    void TearDown() override {
        world_.reset();
        platform::NativeSide::Install(nullptr);
        platform::AnalyticsService::Install(nullptr);
        Analytics::isServiceAvailable = false;
        engine::AudioDevice::Install(nullptr);
    }

    // Boots to the main menu. `beforeBoot` runs on the fresh data folder (preferences open) before the
    // start-up scene loads.
    void Start(engine::RuntimePlatform platform = engine::RuntimePlatform::LinuxPlayer,
               const std::function<void()>& beforeBoot = {}) {
        TestWorld::Config config;
        config.platform = platform;
        world_ = std::make_unique<TestWorld>(config);
        auto device = std::make_unique<CountingAudioDevice>();
        audio_ = device.get();
        engine::AudioDevice::Install(std::move(device));
        auto native = std::make_unique<platform::FakeNativeSide>();
        native_ = native.get();
        platform::NativeSide::Install(std::move(native));
        auto analytics = std::make_unique<platform::FakeAnalyticsService>();
        analytics_ = analytics.get();
        platform::AnalyticsService::Install(std::move(analytics));
        if (beforeBoot) beforeBoot();
        ASSERT_TRUE(world_->Boot());
        ProvideAppServices();
        ASSERT_TRUE(WaitForFrontEnd());
        // The generated select clip may be absent from this build's assets; any clip makes a click countable.
        if (!GameFlow::instance->selectClip)
            GameFlow::instance->selectClip =
                std::make_shared<engine::AudioClip>(std::vector<int16_t>(441, 0), 1, 44100);
        audio_->watched = GameFlow::instance->selectClip;
    }

    // The catalogue and the advert component are application-wide; a start-up scene that lacks them
    // gets them here, as the application would have them.
    static void ProvideAppServices() {
        if (PrizesManager::instance && AdInterstitial::instance) return;
        engine::GameObject* app = engine::GameObject::Create("AppServices");
        if (!PrizesManager::instance) app->AddComponent<PrizesManager>();
        if (!AdInterstitial::instance) app->AddComponent<AdInterstitial>();
    }

    bool WaitForFrontEnd() {
        bool ok = world_->StepUntil([] {
            return engine::GameObject::Find("FE") && LoadManager::instance && !LoadManager::instance->isLoading &&
                   GameStateManager::GetGameState() == GAME_STATE::FE;
        });
        world_->Step(2);
        return ok;
    }

    // A loader routine (an item list, the front end) has finished and its screen is up.
    bool WaitForLoads() {
        bool ok = world_->StepUntil([] { return LoadManager::instance && !LoadManager::instance->isLoading; });
        world_->Step(2);
        return ok;
    }

    FE* fe() const {
        engine::GameObject* o = engine::GameObject::Find("FE");
        return o ? o->GetComponent<FE>() : nullptr;
    }

    // What a tap on the widget does; a hidden (non-interactable) button ignores it.
    void Click(ButtonViewPresenter* button) {
        ASSERT_NE(button, nullptr);
        button->GetComponent<engine::Button>()->Click();
        world_->Step();
    }
    void Tap(ToggleViewPresenter* toggle) {
        ASSERT_NE(toggle, nullptr);
        auto* t = toggle->GetComponent<engine::Toggle>();
        ASSERT_TRUE(t->IsInteractable());
        t->SetIsOn(!t->isOn());
        world_->Step();
    }
    void BackKey() {
        world_->input().TapKey(engine::KeyCode::Escape);
        world_->Step(2);
    }

    int selectSounds() const { return audio_->plays; }

    std::unique_ptr<TestWorld> world_;
    CountingAudioDevice* audio_ = nullptr;
    platform::FakeNativeSide* native_ = nullptr;
    platform::FakeAnalyticsService* analytics_ = nullptr;
};

}  // namespace pellark::test
