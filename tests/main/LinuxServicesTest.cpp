/*
 * Exercises the Linux side of links, score records, save slot names and drawn dialogs. The early
 * tests call one service directly, on a temporary folder where it needs files. The later ones go
 * through a fixture that installs a native side and a play games client in process-wide slots,
 * boots a game to its main menu, and then plays the user by tapping keys and pressing window
 * buttons. A press may only queue a message, so the tests step the world before they look at the
 * result. Whatever a test installs or sets globally has to be put back, because the next test runs
 * in the same process.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "TestWorld.h"
#include "app/GameFlow.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UISystem.h"
#include "main/Records.h"
#include "online/AchievementReports.h"
#include "online/GPGSIdsPLK.h"
#include "online/GooglePlay.h"
#include "online/NativeUtilities.h"
#include "persist/SaveFile.h"
#include "platform/FakeUrlOpener.h"
#include "platform/InGameNativeSide.h"
#include "platform/InGameWindow.h"
#include "platform/LocalPlayGamesClient.h"
#include "platform/LocalRecords.h"
#include "platform/SdlUrlOpener.h"
#include "platform/ServiceCallbacks.h"

namespace pellark::test {
namespace {
using platform::InGameWindow;

// Checks the address filter by itself first, then that OpenURL applies it and reports a refusal.
TEST(Links, OnlyWebAddressesWithAHostAreHandedToTheBrowser) {
    struct Case {
        const char* url;
        bool opened;
    };
    for (Case c : {Case{"https://www.pellark.example", true}, Case{"http://example.com/a?b=c", true},
                   Case{"HTTPS://EXAMPLE.COM", true}, Case{"market://details?id=x", false},
                   Case{"fb://page/100000000000000", false}, Case{"file:///etc/passwd", false},
                   Case{"javascript:alert(1)", false}, Case{"https://", false}, Case{"http:///etc", false},
                   Case{"https://example.com/a b", false}, Case{"https://example.com/\n--flag", false},
                   Case{"", false}}) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(platform::SdlUrlOpener::IsWebAddress(c.url), c.opened);
    }
    std::vector<std::string> warnings;
    // The sink writes into the vector above, so the vector has to be declared first and outlive
    // it. The level is not looked at, so a second log line of whatever level reaches the sink
    // would break the count of one.
    engine::ScopedLogSink sink([&](const engine::LogRecord& r) { warnings.emplace_back(r.message); });
    platform::SdlUrlOpener().OpenURL("market://details?id=com.QuorvaneEntertainment.Pellark");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find("refused: market://details?id=com.QuorvaneEntertainment.Pellark"), std::string::npos);
}

TEST(Links, TheFanPageOpensItsWebAddressOnLinuxAndNothingOnWindows) {
    auto fake = std::make_unique<platform::FakeUrlOpener>();
    // Install takes ownership, so the plain pointer is taken before the move. It may be used until
    // another opener is installed, which is why the expectation comes before Install(nullptr).
    platform::FakeUrlOpener* opener = fake.get();
    platform::UrlOpener::Install(std::move(fake));
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    NativeUtilities::OpenUrl("fb://page/1", "https://www.facebook.com/pellark");
    engine::Application::SetPlatform(engine::RuntimePlatform::WindowsPlayer);
    NativeUtilities::OpenUrl("fb://page/1", "https://www.facebook.com/pellark");
    // The platform is process-wide, so it goes back to Linux before anything can fail or return.
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
    // One entry proves two things: the Linux call passed on the web address and not the fb one,
    // and the Windows call added nothing.
    EXPECT_EQ(opener->opened, std::vector<std::string>{"https://www.facebook.com/pellark"});
    platform::UrlOpener::Install(nullptr);
}

TEST(LocalRecords, ADamagedBookIsSetAsideAndBegunAfreshWithoutTouchingTheSave) {
    TempDir dir;
    const auto file = dir.path() / platform::LocalRecords::FILE_NAME;
    {
        // Both streams are temporaries, closed at the end of their statements, so the text is on
        // disk before LocalRecords opens the file.
        std::ofstream(file) << "this is not a database, it is a text file that someone put here by hand";
        std::ofstream(dir.path() / SaveFile::FILE_NAME) << "the save";
    }
    std::vector<std::string> warnings;
    engine::ScopedLogSink sink([&](const engine::LogRecord& r) {
        // Unlike the link test, this one counts from Warning up, so informational lines about the
        // new book do not matter.
        if (r.level >= engine::LogLevel::Warning) warnings.emplace_back(r.message);
    });
    platform::LocalRecords records(file);
    EXPECT_TRUE(records.Unlocked().empty());
    // Posting and reading back shows that the fresh book can be written to, not merely that the
    // damaged one was skipped.
    EXPECT_TRUE(records.PostScore("board", 10));
    EXPECT_EQ(records.Best("board"), 10);
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_NE(warnings[0].find(file.string()), std::string::npos);
    // One warning has to carry both names: the file that was damaged and the name it was set aside
    // under.
    EXPECT_NE(warnings[0].find("records-damaged-"), std::string::npos) << warnings[0];
    std::ifstream save(dir.path() / SaveFile::FILE_NAME);
    // The empty braces make the end-of-stream iterator, so the whole file is read.
    std::string text((std::istreambuf_iterator<char>(save)), {});
    EXPECT_EQ(text, "the save");
}

// Writes through one book and reads through another, so the checks see what reached the disk and
// not what was held in memory. The inner scope closes the first book before the second opens.
TEST(LocalRecords, KeepEachDistinctScoreWithItsFirstDateAndTheFirstUnlock) {
    TempDir dir;
    {
        platform::LocalRecords records(dir.path() / platform::LocalRecords::FILE_NAME);
        // Five posts hold three different values, so the table has 510, 330 and 240, best first.
        // The repeated 330 and 240 add no rows.
        for (int v : {240, 330, 330, 510, 240}) records.PostScore(GPGSIdsPLK::leaderboard_high_score, v);
        records.Unlock(GPGSIdsPLK::achievement_first_game);
        records.Unlock(GPGSIdsPLK::achievement_first_game);
    }
    platform::LocalRecords records(dir.path() / platform::LocalRecords::FILE_NAME);
    auto top = records.Top(GPGSIdsPLK::leaderboard_high_score, 10);
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[0].value, 510);
    EXPECT_EQ(top[2].value, 240);
    // The date depends on when the test runs, so its length is compared and not its text.
    EXPECT_EQ(top[0].date.size(), 16u) << top[0].date;
    EXPECT_EQ(records.Unlocked().size(), 1u);

    // The table is built from the folder and not from the open book. The 38 below is the size of
    // the achievement list, so it has to change when an achievement is added or removed.
    const std::string table = RecordsTable(dir.path());
    EXPECT_NE(table.find("  1.  510"), std::string::npos) << table;
    EXPECT_NE(table.find("Achievements (1 of 38)"), std::string::npos) << table;
    EXPECT_NE(table.find("First Game"), std::string::npos);
}

TEST(LocalPlayGames, SlotNamesArePlainFileNames) {
    // A dot is accepted inside a name, as in "a.b_c", but not at its start, as in ".hidden". Both
    // kinds of slash are refused, so a slot cannot name a file in another folder.
    for (const char* ok : {"snapshot", "slot-1", "a.b_c"}) EXPECT_TRUE(platform::LocalPlayGamesClient::IsValidSlotName(ok)) << ok;
    for (const char* bad : {"", "../data.txt", "/etc/passwd", ".hidden", "a/b", "a\\b", "snap shot"})
        EXPECT_FALSE(platform::LocalPlayGamesClient::IsValidSlotName(bad)) << bad;
}

// The Linux desktop's drawn native side on a booted game, with the message pump delivering what its
// buttons send.
class DrawnNativeSide : public ::testing::Test {
protected:
    // The order matters: the records need the world's data folder, so the world is made first, and
    // the services go in before Boot so that the game finds them from its first frame. A failed
    // assertion here ends Start itself and not the test that called it.
    void Start(engine::RuntimePlatform platform, platform::InGameNativeSide::Style style,
               platform::LocalPlayGamesClient::SignIn signIn) {
        TestWorld::Config config;
        config.platform = platform;
        world = std::make_unique<TestWorld>(config);
        platform::NativeSide::Install(std::make_unique<platform::InGameNativeSide>(style));
        platform::PlayGamesClient::Install(std::make_unique<platform::LocalPlayGamesClient>(
            std::make_shared<platform::LocalRecords>(world->dataDir() / platform::LocalRecords::FILE_NAME),
            AchievementReports::Catalogue(), signIn));
        ASSERT_TRUE(world->Boot());
        // The loader does not exist at first, so it is tested for null before its flag is read.
        // The menu state counts only once loading is over.
        ASSERT_TRUE(world->StepUntil([] {
            return LoadManager::instance && !LoadManager::instance->isLoading &&
                   GameStateManager::GetGameState() == GAME_STATE::FE;
        }));
        world->Step(5);
    }
    // The world goes first, while the services it may still call are in place. Clearing the
    // callbacks last drops messages left in the queue, which would otherwise reach the next test's
    // game.
    void TearDown() override {
        world.reset();
        platform::NativeSide::Install(nullptr);
        platform::PlayGamesClient::Install(nullptr);
        platform::ServiceCallbacks::Main().Clear();
    }
    // The tap is seen when frames run, so the steps belong to it. They also give a window that
    // wrongly reopens the time to show up.
    void Escape() {
        world->input().TapKey(engine::KeyCode::Escape);
        world->Step(3);
    }
    // The last window in the list is the one on top. No window gives an empty name, so a test can
    // compare with "" to say that all are closed.
    static std::string Top() {
        auto open = InGameWindow::OpenWindows();
        return open.empty() ? "" : open.back()->name();
    }
    // A missing window, title object or label gives an empty string, so a test that expects a
    // title fails on the comparison and does not crash.
    static std::string TopTitle() {
        auto open = InGameWindow::OpenWindows();
        engine::Transform* t = open.empty() ? nullptr : open.back()->transform().Find("Box/TitleText");
        auto* label = t ? t->gameObject().GetComponent<engine::Label>() : nullptr;
        return label ? label->text : "";
    }
    // Empty until Start, since the platform has to be chosen before the world is built.
    std::unique_ptr<TestWorld> world;
};

// Goes through the dialog twice: opened and cancelled with the back key, then opened again and
// confirmed with OK.
TEST_F(DrawnNativeSide, TheQuitDialogIsModalTakesTheBackKeyAndItsOkQuits) {
    Start(engine::RuntimePlatform::LinuxPlayer, platform::InGameNativeSide::Style::Linux,
          platform::LocalPlayGamesClient::SignIn::Always);
    Escape();
    ASSERT_EQ(Top(), "NativeDialog");
    EXPECT_EQ(TopTitle(), "Quitting Game?");
    // Nothing under the dialog can be pressed: the middle of the screen is the dialog's.
    engine::Graphic* hit = world->world().GetSystem<engine::UISystem>().Raycast({320, 100});
    ASSERT_NE(hit, nullptr);
    // Compares the root object of whatever was hit with the topmost window, so a hit on a child of
    // the dialog counts as the dialog's.
    EXPECT_EQ(&hit->gameObject().transform().root()->gameObject(), InGameWindow::OpenWindows().back());

    Escape();
    EXPECT_EQ(Top(), "") << "the back key closes the dialog as Cancel does, and the menu does not reopen it";
    EXPECT_FALSE(engine::Application::quitRequested());

    Escape();
    ASSERT_TRUE(InGameWindow::Press("OK"));
    // OK works by a message, so the quit flag is read only after frames have run to deliver it.
    world->Step(2);
    EXPECT_TRUE(engine::Application::quitRequested()) << "OK sends CloseApplication to GameEngine";
    // The flag is process-wide and would still be set when the next test starts.
    engine::Application::ResetQuit();
}

TEST_F(DrawnNativeSide, TheRewardAlertsBackKeyPressesItsButtonSoTheRewardIsNotDropped) {
    Start(engine::RuntimePlatform::LinuxPlayer, platform::InGameNativeSide::Style::Linux,
          platform::LocalPlayGamesClient::SignIn::Always);
    std::vector<std::string> got;
    engine::GameObject* handler = engine::GameObject::Find("NativeHandler");
    ASSERT_NE(handler, nullptr);
    engine::GameObject* probe = engine::GameObject::Create("RewardProbe");
    // Receives the reward message as a game object would and writes its argument to the test's
    // vector, which must be alive whenever a message can arrive.
    struct Probe : engine::Component {
        std::vector<std::string>* got = nullptr;
        void Awake() override {
            RegisterMessage("Paid", [this](const std::string& arg) { got->push_back(arg); });
        }
    };
    auto p = std::make_unique<Probe>();
    // Set before Attach hands the component to the game object, since the handler follows this
    // pointer as soon as a message comes.
    p->got = &got;
    probe->Attach(std::move(p));
    // The last three arguments are the receiving object's name, the message and its argument, so
    // pressing the alert's button should hand "20" to Paid on the probe.
    NativeUtilities::ShowAlertDialog("Congratulations!", "You earned 20 tickets.", "RewardProbe", "Paid", "20");
    ASSERT_EQ(Top(), "NativeAlert");
    Escape();
    // Exactly one entry: the reward was neither lost when the back key closed the alert nor paid
    // twice.
    EXPECT_EQ(got, std::vector<std::string>{"20"});
    EXPECT_EQ(Top(), "");
}

TEST_F(DrawnNativeSide, OnLinuxThePlayGamesButtonLeadsToTheRecordsOfTheLeaderboards) {
    Start(engine::RuntimePlatform::LinuxPlayer, platform::InGameNativeSide::Style::Linux,
          platform::LocalPlayGamesClient::SignIn::Always);
    // With SignIn::Always the player is signed in without having pressed anything.
    EXPECT_TRUE(GooglePlay::IsSignedIn());
    GooglePlay::ShowWindow();
    world->Step(2);
    EXPECT_EQ(Top(), "RecordsWindow");
}

TEST_F(DrawnNativeSide, ALongTableScrollsInsideItsWindowToItsLastLine) {
    Start(engine::RuntimePlatform::LinuxPlayer, platform::InGameNativeSide::Style::Linux,
          platform::LocalPlayGamesClient::SignIn::Always);
    InGameWindow::Content c;
    c.name = "Long";
    c.title = "Records";
    // Rows are numbered from 1, which matches the object names Row1 to Row60 looked up below.
    for (int i = 1; i <= 60; ++i) c.rows.push_back({"Line " + std::to_string(i), std::to_string(i)});
    c.buttons = {{"Close", nullptr}};
    engine::GameObject* window = InGameWindow::Open(c);
    ASSERT_NE(window, nullptr);
    auto* scroll = window->transform().Find("Box/Viewport")->gameObject().GetComponent<engine::ScrollRect>();
    ASSERT_NE(scroll, nullptr) << "sixty lines do not fit on a 640 x 960 screen";
    // The rows' rectangles are read after a frame has run with the window open. The same goes for
    // the step after scrolling.
    world->Step();
    // Looks at the vertical edges only and allows half a unit for rounding. With a viewport from
    // 100 to 600, a row from 570 to 600.4 counts as visible and one that ends at 601 does not.
    auto onScreen = [](engine::GameObject& row) {
        engine::Rect r, view;
        engine::UISystem::ScreenRect(row, r);
        engine::UISystem::ScreenRect(row.transform().parent()->parent()->gameObject(), view);  // the viewport
        return r.y >= view.y - 0.5f && r.y + r.height <= view.y + view.height + 0.5f;
    };
    engine::GameObject& first = window->transform().Find("Box/Viewport/Content/Row1")->gameObject();
    engine::GameObject& last = window->transform().Find("Box/Viewport/Content/Row60")->gameObject();
    EXPECT_TRUE(onScreen(first));
    EXPECT_FALSE(onScreen(last));
    // Position 0 is the bottom of the list, so the first and last rows swap places.
    scroll->SetVerticalNormalizedPosition(0);
    world->Step();
    EXPECT_FALSE(onScreen(first));
    EXPECT_TRUE(onScreen(last));
}

// Plays a refusal and then an acceptance in one session, so it also shows that declining once does
// not block a later sign-in.
TEST_F(DrawnNativeSide, TheAndroidStandInsSignInCanBeDeclinedWhichShowsTheAlert) {
    Start(engine::RuntimePlatform::Android, platform::InGameNativeSide::Style::Android,
          platform::LocalPlayGamesClient::SignIn::Ask);
    EXPECT_FALSE(GooglePlay::IsSignedIn()) << "the stand-in starts signed out and a silent sign-in asks nothing";
    GooglePlay::ShowWindow();
    ASSERT_EQ(Top(), "GooglePlayWindow");
    ASSERT_TRUE(InGameWindow::Press("Sign In"));
    world->Step(2);
    ASSERT_EQ(Top(), "PlayGamesSignIn");
    ASSERT_TRUE(InGameWindow::Press("Cancel"));
    world->Step(2);
    EXPECT_EQ(Top(), "NativeAlert");
    EXPECT_EQ(TopTitle(), "Google Play Game Services");
    // Closes the alert so that the second attempt does not start underneath it.
    InGameWindow::Back();

    GooglePlay::SignIn(false);
    ASSERT_TRUE(InGameWindow::Press("Sign In"));
    world->Step(3);
    EXPECT_TRUE(GooglePlay::IsSignedIn());
    EXPECT_EQ(Top(), "GooglePlayWindow") << "a sign-in the player asked for shows the signed-in window";
    ASSERT_TRUE(InGameWindow::Press("Achievements"));
    world->Step(2);
    EXPECT_EQ(Top(), "RecordsWindow");
    // The sign-in is remembered for the next start.
    platform::LocalRecords again(world->dataDir() / platform::LocalRecords::FILE_NAME);
    // The book was opened anew from the same file, so this reads the stored sign-in and not the
    // client's own memory of it.
    EXPECT_TRUE(again.SignedIn());
}

}  // namespace
}  // namespace pellark::test
