/*
 * Drives the HUD and the pause screen of a running game and checks that their widgets, the stored
 * preferences and the game driver agree. Settings are changed through the widgets, then read back
 * from the place that uses them and, after a restart or relaunch, from a newly loaded table.
 * Restart() is the shared way to such a table. Widgets are fetched through hud() and pause() at
 * each use, since a load may replace them.
 */
#include <string>

#include "InGameFixture.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Label.h"
#include "persist/PlayerPrefsManager.h"

using namespace pellark;
using pellark::test::InGameTest;

namespace {

class HudPauseTest : public InGameTest {
protected:
    void BeforeFirstGame() override {
        engine::Prefs::SetInt(GameFlow::RATE_GAME_NUMGAMES, 0);
        SetGamesPlayed(2);
    }
    void Pause() { Click(hud().PauseButton); }
    const engine::Label& ScoreLabel() { return *hud().ScoreText->gameObject().GetComponentInChildren<engine::Label>(true); }
    // Needs a game in play with the pause button showing; returns once the next table has loaded.
    void Restart() {
        Pause();
        Click(pause().RestartButton);
        WaitForLoad();
    }
};

TEST_F(HudPauseTest, FirstGameSliderShowsTheSensitivityTheGameUses) {
    // The slider, the driver and the saved preference must hold the same value before anyone has
    // touched the slider.
    EXPECT_FLOAT_EQ(pause().SensitivityScrollBar->GetValue(), 0.5f);
    EXPECT_FLOAT_EQ(driver()->sensitivityValue(), 0.5f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Sensitivity"), 0.5f);
}

TEST_F(HudPauseTest, SliderAppliesToTheRunningGameAtOnce) {
    Pause();
    // Calls the slider's change handler directly in place of a drag. The game is paused at this
    // point, yet the driver must take the value without waiting for the resume.
    pause().SensitivityScrollBar->OnValueChanged(0.8f);
    EXPECT_EQ(GameStateManager::GetGameState(), GAME_STATE::PAUSE);
    EXPECT_FLOAT_EQ(driver()->sensitivityValue(), 0.8f);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("Sensitivity"), 0.8f);

    // The next table's slider reads the stored value back.
    Click(pause().RestartButton);
    WaitForLoad();
    EXPECT_FLOAT_EQ(pause().SensitivityScrollBar->GetValue(), 0.8f);
    EXPECT_FLOAT_EQ(driver()->sensitivityValue(), 0.8f);
}

TEST_F(HudPauseTest, SoundOffIsSilentAndSoundOnClicks) {
    EXPECT_TRUE(pause().AudioToggle->IsOn()) << "set from the sound switch when the table loaded";
    int sounds = SelectSounds();
    Pause();
    EXPECT_EQ(SelectSounds(), sounds + 1) << "the pause button's click";
    sounds = SelectSounds();

    // The preference is stored the other way round: sound off saves 1. Switching off adds no click
    // and switching on adds one, so the new setting must already be in force when the click would
    // play.
    pause().AudioToggle->SetIsOn(false);
    EXPECT_FALSE(GameFlow::IsAudioEnabled());
    EXPECT_EQ(engine::Prefs::GetInt("AudioDisabled"), 1);
    EXPECT_EQ(SelectSounds(), sounds);

    pause().AudioToggle->SetIsOn(true);
    EXPECT_TRUE(GameFlow::IsAudioEnabled());
    EXPECT_EQ(engine::Prefs::GetInt("AudioDisabled"), 0);
    EXPECT_EQ(SelectSounds(), sounds + 1);
}

TEST_F(HudPauseTest, ScoreLabelShowsOnlyAfterComingBackAndResetsWithTheNextGame) {
    EXPECT_TRUE(hud().PauseButton->IsVisible());
    EXPECT_FALSE(hud().ScoreText->IsVisible());
    EXPECT_EQ(hud().ScoreText->GetText(), "Score: 0");

    ScoreManager::AddScore(1250);
    // Raised by hand after adding the score, standing in for a ball being registered.
    BallManager::RegisteredScore.Raise(rack());
    EXPECT_EQ(hud().ScoreText->GetText(), "Score: 1,250") << "the text follows the score while hidden";
    EXPECT_FALSE(hud().ScoreText->IsVisible());

    Pause();
    EXPECT_FALSE(hud().IsVisible());
    // Coming back from pause is what makes the score label visible; the restart below hides it
    // again and puts the text back to 0.
    Click(pause().ResumeButton);
    EXPECT_TRUE(hud().GPButton->IsVisible());
    EXPECT_TRUE(hud().PauseButton->IsVisible());
    EXPECT_TRUE(hud().ScoreText->IsVisible());
    EXPECT_EQ(hud().ScoreText->GetText(), "Score: 1,250");

    Restart();
    EXPECT_FALSE(hud().ScoreText->IsVisible());
    EXPECT_EQ(hud().ScoreText->GetText(), "Score: 0");
    EXPECT_TRUE(hud().PauseButton->IsVisible());
}

TEST_F(HudPauseTest, ScoreLabelColourFollowsTheTable) {
    struct Row {
        const char* table;
        int r, g, b;
    };
    // Channels are written as 0 to 255 and divided by 255 for the comparison, with alpha at 1.
    const Row rows[] = {{"Pirate", 255, 252, 0}, {"Sports", 10, 252, 1}, {"Quorvane", 255, 255, 255}, {"Classic", 220, 220, 220}};
    for (const Row& row : rows) {
        PlayerPrefsManager::SetSafeString(PlayerPrefsManager::TABLE_TEXTURE, row.table);
        // The texture name is saved first, because the label takes its colour from the table being
        // loaded.
        Restart();
        engine::Color c = ScoreLabel().color;
        EXPECT_EQ(engine::Color(row.r / 255.0f, row.g / 255.0f, row.b / 255.0f, 1), c) << row.table;
    }
}

// Tilt is stored by the game driver; a new run of the application on the same data sees the choice.
TEST_F(HudPauseTest, TiltClicksBothWaysAndSurvivesAnApplicationRestart) {
    ASSERT_FALSE(MainGame::IsTiltEnabled()) << "tilt starts off";
    EXPECT_FALSE(pause().TiltToggle->IsOn());
    Pause();
    int sounds = SelectSounds();
    pause().TiltToggle->SetIsOn(true);
    EXPECT_TRUE(MainGame::IsTiltEnabled());
    pause().TiltToggle->SetIsOn(false);
    EXPECT_FALSE(MainGame::IsTiltEnabled());
    // Ends switched on, the opposite of the starting value, so the relaunch below can tell a
    // stored choice from the default. The three changes make three clicks.
    pause().TiltToggle->SetIsOn(true);
    EXPECT_EQ(SelectSounds(), sounds + 3);

    RelaunchApplication();
    EXPECT_TRUE(MainGame::IsTiltEnabled());
    EXPECT_TRUE(pause().TiltToggle->IsOn());
}

}  // namespace
