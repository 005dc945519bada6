// The main menu's buttons and toggles, the rate screen of the front end and the information overlay.
#include "FrontEndFixture.h"
#include "engine/prefs/Prefs.h"
#include "pellark/AssetPaths.h"
#include "platform/FakeUrlOpener.h"
#include "ui/InfoOverlayController.h"
#include "ui/InfoOverlayViewPresenter.h"
#include "ui/MainMenuController.h"
#include "ui/MainMenuViewPresenter.h"
#include "ui/RateGameController.h"
#include "ui/RateGameViewPresenter.h"

namespace pellark::test {
namespace {

using engine::Prefs;

// Stands in for the native-message receiver, which owns the fan page.
class FanPageProbe : public engine::Component {
public:
    int visits = 0;
    void Awake() override {
        // Registers the same message name on the object that already has the real receiver. Both
        // are expected to hear one send: the probe counts it while the receiver still opens the
        // page.
        RegisterMessage("FacebookVisitFanpage", [this](const std::string&) { ++visits; });
    }
};

class MainMenuTest : public FrontEndTest {
protected:
    // Looked up anew on each call, so a test that starts several times gets the presenter of the
    // current front end.
    MainMenuViewPresenter* menu() const { return fe()->mainMenu()->viewPresenter(); }
    // The controller hands out a base presenter; the cast gives null if it is of another type.
    RateGameViewPresenter* rate() const {
        return dynamic_cast<RateGameViewPresenter*>(fe()->rateGame()->GetViewPresenter());
    }
    const ViewPresenter* current() const { return fe()->screens().GetCurrentView(); }
};

// The rate button and the information toggle share one place, so each case expects exactly one of
// them to be visible. The button shows only if no rating is stored and the setting is 1 or was
// never set.
TEST_F(MainMenuTest, TheSlotHoldsTheRateButtonOnlyWhileARatingIsWanted) {
    struct Case {
        const char* name;
        std::function<void()> prefs;
        bool rateButton;
    };
    const Case cases[] = {
        {"first start", [] {}, true},
        {"already rated", [] { Prefs::SetString(GameFlow::RATED_GAME_VERSION, "v. 1.0.0"); }, false},
        {"settings switched it off", [] { Prefs::SetInt(GameFlow::SHOW_MAINMENU_RATEGAME, 0); }, false},
        {"any value but 1", [] { Prefs::SetInt(GameFlow::SHOW_MAINMENU_RATEGAME, 2); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The preferences go in through Start, so that they are in place when the menu chooses
        // what to show.
        Start(engine::RuntimePlatform::LinuxPlayer, c.prefs);
        EXPECT_EQ(menu()->RateButton->IsVisible(), c.rateButton);
        EXPECT_EQ(menu()->InfoToggle->IsVisible(), !c.rateButton);
        // Visibility and interactability are separate states: a hidden rate button must not take
        // presses either.
        EXPECT_EQ(menu()->RateButton->GetComponent<engine::Button>()->IsInteractable(), c.rateButton);
        TearDown();
    }
}

TEST_F(MainMenuTest, RatingSwapsTheRateButtonForTheInformationToggle) {
    Start();
    Click(menu()->RateButton);
    ASSERT_EQ(current(), rate());
    EXPECT_TRUE(rate()->IsVisible());
    EXPECT_FALSE(menu()->IsVisible());

    // Counted after the click that opened the screen, so the difference covers only the rating
    // click.
    int sounds = selectSounds();
    Click(rate()->RateButton);
    EXPECT_EQ(selectSounds(), sounds + 2);  // once for rating, once for closing
    EXPECT_EQ(Prefs::GetString(GameFlow::RATED_GAME_VERSION), GameFlow::appVersion);
    EXPECT_EQ(current(), menu());
    EXPECT_FALSE(rate()->IsVisible());
    EXPECT_TRUE(menu()->IsVisible());
    EXPECT_FALSE(menu()->RateButton->IsVisible());
    EXPECT_TRUE(menu()->InfoToggle->IsVisible());
    // Depth 1 means the menu alone is left on the stack of screens; 2 would mean the rate screen
    // was hidden but never removed.
    EXPECT_EQ(fe()->screens().depth(), 1u);
}

TEST_F(MainMenuTest, NoAndTheBackKeyCloseTheRateScreenAndKeepTheRateButton) {
    struct Case {
        const char* name;
        bool backKey;
    };
    for (Case c : {Case{"No button", false}, Case{"back key", true}}) {
        SCOPED_TRACE(c.name);
        Start();
        Click(menu()->RateButton);
        ASSERT_EQ(current(), rate());
        int sounds = selectSounds();
        // Both ways out must act alike, with one sound each, where rating plays two.
        if (c.backKey) BackKey();
        else Click(rate()->NoButton);
        EXPECT_EQ(selectSounds(), sounds + 1);
        EXPECT_EQ(current(), menu());
        EXPECT_TRUE(menu()->IsVisible());
        EXPECT_TRUE(menu()->RateButton->IsVisible());
        EXPECT_FALSE(menu()->InfoToggle->IsVisible());
        // Declining stores no version. A stored one would count as rated and take the button away
        // at the next start.
        EXPECT_FALSE(Prefs::HasKey(GameFlow::RATED_GAME_VERSION));
        EXPECT_EQ(fe()->screens().depth(), 1u);
        TearDown();
    }
}

TEST_F(MainMenuTest, TurningSoundOnClicksAndTurningItOffIsSilent) {
    Start();
    ASSERT_TRUE(GameFlow::IsAudioEnabled());
    ASSERT_TRUE(menu()->AudioToggle->IsOn());

    int sounds = selectSounds();
    Tap(menu()->AudioToggle);
    EXPECT_FALSE(GameFlow::IsAudioEnabled());
    // The stored switch is the reverse of the toggle: 1 when the sound is off, 0 when it is on.
    EXPECT_EQ(Prefs::GetInt("AudioDisabled"), 1);
    EXPECT_EQ(selectSounds(), sounds);

    Tap(menu()->AudioToggle);
    EXPECT_TRUE(GameFlow::IsAudioEnabled());
    EXPECT_EQ(Prefs::GetInt("AudioDisabled"), 0);
    EXPECT_EQ(selectSounds(), sounds + 1);
}

TEST_F(MainMenuTest, TheSoundToggleStartsAsTheStoredSwitchWithoutAClick) {
    // Setting the toggle from the stored value must not count as a tap, so no sound is expected by
    // the end of the start.
    Start(engine::RuntimePlatform::LinuxPlayer, [] { Prefs::SetInt("AudioDisabled", 1); });
    EXPECT_FALSE(menu()->AudioToggle->IsOn());
    EXPECT_FALSE(GameFlow::IsAudioEnabled());
    EXPECT_EQ(selectSounds(), 0);
}

TEST_F(MainMenuTest, PlayLeavesTheFrontEndForAGame) {
    Start();
    // Kept from before the press for the depth check right after it. It must not be used once the
    // game has loaded, as the FE object is gone by then.
    FE* frontEnd = fe();
    // The test steps no frame between the press and the next three checks: the screens must be
    // closed and the load begun at once, while the game state follows only after more frames.
    menu()->PlayButton->GetComponent<engine::Button>()->Click();
    EXPECT_EQ(frontEnd->screens().depth(), 0u);
    EXPECT_FALSE(menu()->IsVisible());
    EXPECT_TRUE(LoadManager::instance->isLoading);
    ASSERT_TRUE(world_->StepUntil([] { return GameStateManager::GetGameState() == GAME_STATE::GAME; }));
    EXPECT_EQ(engine::GameObject::Find("FE"), nullptr);
    EXPECT_NE(engine::GameObject::Find("Game"), nullptr);
}

TEST_F(MainMenuTest, TheSocialButtonOpensTheGameServiceWindowOnAndroid) {
    Start(engine::RuntimePlatform::Android);
    ASSERT_NE(menu()->SocialGooglePlayButton, nullptr);
    int sounds = selectSounds();
    Click(menu()->SocialGooglePlayButton);
    EXPECT_EQ(selectSounds(), sounds + 1);
    EXPECT_EQ(native_->CallsOf(platform::NativeSide::GOOGLE_PLAY_SHOW_LOGGED_OUT_WINDOW).size(), 1u);
}

TEST_F(MainMenuTest, TheInformationOverlayShowsTheVersionAndOpensItsLinks) {
    // With the setting at 0 the rate button gives up its place to the information toggle, which
    // this test has to tap.
    Start(engine::RuntimePlatform::Android, [] { Prefs::SetInt(GameFlow::SHOW_MAINMENU_RATEGAME, 0); });
    InfoOverlayViewPresenter* info = fe()->infoOverlay()->viewPresenter();
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->VersionText->GetText(), build::VERSION);
    Tap(menu()->InfoToggle);
    ASSERT_TRUE(info->IsVisible());

    auto links = std::make_unique<platform::FakeUrlOpener>();
    // Ownership moves to UrlOpener on the next line, so this plain pointer is the only way left to
    // read the opened addresses. It must not be used after Install(nullptr) below.
    platform::FakeUrlOpener* opener = links.get();
    platform::UrlOpener::Install(std::move(links));
    Click(info->WebsiteButton);
    EXPECT_EQ(opener->opened, std::vector<std::string>{build::WEBSITE_URL});
    EXPECT_TRUE(info->IsVisible());  // links leave the overlay open

    // The fan page is the native-message receiver's: it plays the sound once more and, with no social
    // network app on the device, opens the page's web address.
    engine::GameObject* handler = engine::GameObject::Find("NativeHandler");
    ASSERT_NE(handler, nullptr);
    auto* probe = handler->AddComponent<FanPageProbe>();
    int sounds = selectSounds();
    Click(info->FanPageButton);
    EXPECT_EQ(probe->visits, 1);
    EXPECT_EQ(selectSounds(), sounds + 2);
    // The website's address is already in the list, so only the last entry is compared.
    EXPECT_EQ(opener->opened.back(), build::FAN_PAGE_URL);
    platform::UrlOpener::Install(nullptr);

    Tap(menu()->InfoToggle);
    EXPECT_FALSE(info->IsVisible());
    // Overlays have a stack of their own, apart from the screens; closing the information overlay
    // must leave it empty.
    EXPECT_EQ(fe()->overlays().depth(), 0u);
}

}  // namespace
}  // namespace pellark::test
