/*
 * Plays whole games through the real loader, then replays their records and compares the outcome.
 * A played game is kept on disk as the best game, read back as a record, sometimes altered, and
 * given to Replays, which either refuses it or plays it until ReplayEnded. The fixture supplies
 * the player, the watcher and a snapshot of the player's progress. The last test does the same
 * from the command line. Event subscriptions point at local variables, so each is removed in the
 * function that made it.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <random>
#include <sstream>
#include <sys/wait.h>

#include "BallTrace.h"
#include "TestWorld.h"
#include "app/GameAssets.h"
#include "app/GameStateManager.h"
#include "app/LoadManager.h"
#include "app/Replays.h"
#include "app/ScoreManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/prefs/Prefs.h"
#include "online/AchievementReports.h"
#include "pellark/BuildSettings.h"
#include "platform/InGameWindow.h"
#include "platform/LocalRecords.h"
#include "platform/RecordsView.h"
#include "play/Ball.h"
#include "play/BallManager.h"
#include "play/MainGame.h"

namespace pellark::test {
namespace {

using engine::KeyCode;

// A file that cannot be opened reads as an empty string, so an absent kept game can be compared
// like any other. Binary mode keeps the bytes as they were written.
std::string Slurp(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// What a game may change of the player's, to show that watching one changes none of it.
struct Progress {
    // PlayersProgress fills these by position, so the order here and there must agree. The
    // comparison is defaulted, so a field added here is compared too.
    int tickets, gamesPlayed, highScore;
    bool perfectFlags;
    std::string bestGame;
    bool operator==(const Progress&) const = default;
};

// The game as the player reaches it: booted, the main menu up, each game started through the loader.
class Replay : public ::testing::Test {
protected:
    // The tests start from the main menu with the replay service in place. A failed assertion in
    // SetUp keeps the test body from running.
    void SetUp() override {
        ASSERT_TRUE(world.Boot());
        ASSERT_TRUE(world.StepUntil(MenuUp, 1200)) << "the main menu comes up";
        ASSERT_NE(Replays::instance, nullptr);
    }

    // The menu state alone is not enough, as the loader may still be at work. The loader is tested
    // for null first because it may not exist yet.
    static bool MenuUp() {
        return LoadManager::instance && !LoadManager::instance->isLoading &&
               GameStateManager::GetGameState() == GAME_STATE::FE;
    }
    static bool GameOverScreen() {
        GAME_STATE s = GameStateManager::GetGameState();
        return s == GAME_STATE::GAME_OVER || s == GAME_STATE::GAME_OVER_REWARD;
    }
    // Gives null while no table is loaded, so callers test it in each frame.
    static BallManager* Rack() { return engine::GameObject::FindComponent<BallManager>("BallManager"); }
    // Ready for the next throw: no ball is in play, at least one is left, and the game is neither
    // paused nor over.
    static bool Idle(BallManager& rack) {
        for (const Ball* b : rack.balls)
            if (b->IsActive()) return false;
        return rack.GetNumBallsLeft() > 0 && GameStateManager::GetGameState() == GAME_STATE::GAME;
    }

    // One game as a restless player plays it: swipes with the mouse and the test keys in turn, the
    // table tilted with the arrow keys for a while, a pause in the middle, and frames of uneven length
    // as a window gives them. The score it ended on.
    int PlayGame(bool restless) {
        // From a finished game as its restart button does: back to the HUD, then the load.
        if (GameAssets* screens = engine::GameObject::FindComponent<GameAssets>("GameAssets"))
            while (screens->ViewDepth() > 1) screens->Back();
        // Loading takes a number of frames. The loop below runs them, since without an idle rack
        // it just steps.
        LoadManager::instance->LoadGame();
        bool over = false;
        // The handler writes to a local variable, so it has to be removed before this function
        // returns. The owner and the number together identify it.
        BallManager::GameOver.Subscribe(this, 7, [&over](const void*, const engine::EventArgs&) { over = true; });
        // A fixed seed gives the same uneven frames in each run, between 10 and 25 milliseconds
        // long, so a failure can be repeated.
        std::mt19937 jitter(11);
        std::uniform_real_distribution<float> frame(1.0f / 100, 1.0f / 40);
        auto step = [&](int n = 1) {
            for (int i = 0; i < n; ++i) world.Step(1, restless ? frame(jitter) : GameSession::kFrameTime);
        };
        // Moves in equal parts, one frame each, and lands exactly on the end point. From {300,
        // 140} to {320, 560} in 8 frames, the mouse is at {310, 350} after the fourth. Pressing
        // and releasing take a frame each, so that swipe lasts 10 frames.
        auto swipe = [&](engine::Vec2 from, engine::Vec2 to, int frames) {
            world.input().MoveMouse(from);
            world.input().PressMouse();
            step();
            for (int i = 1; i <= frames; ++i) {
                world.input().MoveMouse(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
                step();
            }
            world.input().ReleaseMouse();
            step();
        };
        // Indexed by the action count, so a calm game goes through them in order. In a restless
        // game every third action is a swipe and its key is skipped.
        const KeyCode keys[] = {KeyCode::W, KeyCode::Q, KeyCode::Alpha2, KeyCode::E, KeyCode::S};
        int action = 0, idleFrames = 0;
        bool slowPaused = false;
        // The limit counts rounds of the loop and not frames, as one round may run dozens. It ends
        // the test if the game never finishes.
        for (int i = 0; i < 20000 && !over; ++i) {
            BallManager* rack = Rack();
            // No ball left and a lowered time scale, while the state is still GAME, mark the last
            // ball's slow motion. The flag lets this happen once per game.
            if (restless && !slowPaused && rack && rack->GetNumBallsLeft() == 0 && engine::Time::timeScale() < 0.6f &&
                GameStateManager::GetGameState() == GAME_STATE::GAME) {
                // The last ball in slow motion, paused with the back key as the game slows down.
                world.input().TapKey(KeyCode::Escape);
                step(30);
                // Needs no step of its own: with no balls left the rack is not idle, so the branch
                // below runs the frame that sees this tap.
                world.input().TapKey(KeyCode::Escape);
                slowPaused = true;
            }
            // Counts idle frames in a row. One busy frame sets it back to zero, so a throw waits
            // until the rack has been quiet for 12.
            idleFrames = rack && Idle(*rack) ? idleFrames + 1 : 0;
            if (idleFrames < 12) {
                step();
                continue;
            }
            idleFrames = 0;
            if (restless && action % 3 == 0) {
                if (action == 3) {
                    // Tilt is switched on before the arrow key is pressed. The key stays down
                    // through the swipe and 20 more frames, so the ball also rolls on a tilted
                    // table.
                    if (MainGame* table = engine::GameObject::FindComponent<MainGame>("Game")) table->EnableTilt(true);
                    world.input().PressKey(KeyCode::RightArrow);
                }
                // Start and length vary with the action: action 0 starts at x 300 and takes 8
                // frames, action 3 starts at 330 and takes 11, and action 6 starts at 320 and
                // takes 9.
                swipe({300.0f + 10.0f * static_cast<float>(action % 4), 140}, {320, 560}, 8 + action % 5);
                if (action == 3) {
                    step(20);
                    world.input().ReleaseKey(KeyCode::RightArrow);
                }
            } else {
                world.input().TapKey(keys[action % std::size(keys)]);
                step();
            }
            // Neither 4 nor 7 divides by three, so both pauses follow a throw made with a key. The
            // 15 frames below let the ball get under way first.
            if (restless && (action == 4 || action == 7)) {
                // Paused while the ball rolls and resumed: once from the screen's buttons (between
                // frames), once with the back key (in the middle of a frame).
                step(15);
                GameAssets* screens = engine::GameObject::FindComponent<GameAssets>("GameAssets");
                if (action == 4) screens->ShowPauseMenu();
                else world.input().TapKey(KeyCode::Escape);
                step(40);
                if (action == 4) screens->Back();
                else world.input().TapKey(KeyCode::Escape);
                step();
                EXPECT_EQ(GameStateManager::GetGameState(), GAME_STATE::GAME) << "resumed";
            }
            ++action;
        }
        // Uses the same owner and number as the subscription, or the handler would stay behind
        // with a dead reference.
        BallManager::GameOver.Unsubscribe(this, 7);
        EXPECT_TRUE(over) << "the game comes to its end";
        if (restless) {
            EXPECT_TRUE(slowPaused) << "the last ball was paused in slow motion";
        }
        // Read in the round where the game ended, before another game can reset it.
        return ScoreManager::GetScore();
    }

    // Watches `record` to its end with frames of a steady length, whatever they were when it was played.
    Replays::Result WatchToTheEnd(GameRecord record) {
        // Taken before the record is moved into Watch, after which its contents can no longer be
        // relied on.
        long frames = record.FrameCount();
        std::string why;
        EXPECT_TRUE(Replays::instance->Watch(std::move(record), why)) << why;
        bool ended = false;
        Replays::ReplayEnded.Subscribe(this, 8, [&ended](const void*, const engine::EventArgs&) { ended = true; });
        // The limit is the record's own length, the grace frames of the replay service, and 1200
        // more for frames outside the record. A refused record also ends here, with ended still
        // false.
        world.StepUntil([&] { return ended; }, static_cast<int>(frames + Replays::kGraceFrames + 1200));
        Replays::ReplayEnded.Unsubscribe(this, 8);
        EXPECT_TRUE(ended) << "the replay comes to an end";
        return Replays::instance->lastResult();
    }

    // A missing or unreadable best game is reported here, and the caller gets an empty record, so
    // the test goes on without reading an empty optional.
    GameRecord BestGame() {
        std::string why;
        std::optional<GameRecord> best = Replays::instance->BestGame(why);
        EXPECT_TRUE(best) << why;
        return best ? *best : GameRecord{};
    }

    // The three achievement keys become one flag, true when at least one of them exists. The kept
    // game is compared as the whole text of its file.
    Progress PlayersProgress() const {
        using engine::Prefs;
        return {ScoreManager::GetTickets(), ScoreManager::GetGamesPlayed(), ScoreManager::GetHighScore(),
                Prefs::HasKey("PerfectBonus") || Prefs::HasKey("Perfect50") || Prefs::HasKey("Perfect100"),
                Slurp(Replays::BestGamePath())};
    }

    // Google Test builds a new fixture for each test, so no test sees the world of another.
    TestWorld world;
};

// Plays an uneven game with pauses, tilt and swipes, then watches it with even frames. The traces
// of both must agree, so the replay cannot lean on frame timing.
TEST_F(Replay, APlayedGameReplaysToItsScoreAndChangesNothingOfThePlayers) {
    BallTrace& trace = BallTrace::Of(world.world());
    trace.Start();
    int score = PlayGame(true);
    std::vector<float> played = trace.Stop();
    // BestGame reads the kept file, so the rest makes sense only if this game was the one written
    // to it.
    ASSERT_TRUE(Replays::instance->KeptThisGame()) << "the first game is the best so far";
    GameRecord record = BestGame();
    EXPECT_EQ(record.score, score);
    auto has = [&](GameMove::Kind k) {
        return std::any_of(record.moves.begin(), record.moves.end(), [k](const GameMove& m) { return m.kind == k; });
    };
    EXPECT_TRUE(has(GameMove::Kind::Aim) && has(GameMove::Kind::Throw) && has(GameMove::Kind::Tilt));
    EXPECT_TRUE(std::any_of(record.frames.begin(), record.frames.end(),
                            [](const FrameRun& f) { return f.state == static_cast<int>(GAME_STATE::PAUSE); }))
        << "the pause is in the record";

    // Taken after the played game has been counted, so a difference later can come only from
    // watching it.
    Progress before = PlayersProgress();
    trace.Start();
    Replays::Result r = WatchToTheEnd(record);
    std::vector<float> replayed = trace.Stop();
    EXPECT_FALSE(played.empty());
    // The length is compared first, so a replay that ran too many or too few steps is told apart
    // from one whose balls strayed. The values below are compared exactly, with no tolerance.
    EXPECT_EQ(replayed.size(), played.size()) << "as many physics steps on the table";
    EXPECT_TRUE(replayed == played) << "every step as long, every ball where it was after it";
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(r.score, score);
    EXPECT_EQ(r.recorded, score);
    EXPECT_TRUE(PlayersProgress() == before) << "no tickets, games, high score, achievement flags or kept game";
    EXPECT_FALSE(Replays::instance->Replaying());
    EXPECT_TRUE(world.StepUntil(MenuUp, 1200)) << "the replay leaves for the main menu";
}

// The moves are what the replay plays: the same record with its first throw made feeble does not
// end where the game did.
TEST_F(Replay, TheRecordedMovesDecideTheReplay) {
    PlayGame(false);
    GameRecord record = BestGame();
    auto first = std::find_if(record.moves.begin(), record.moves.end(),
                              [](const GameMove& m) { return m.kind == GameMove::Kind::Throw; });
    ASSERT_NE(first, record.moves.end());
    // Changes one number and leaves the rest of the record alone, so a different ending must come
    // from this throw.
    first->strength = 0.2f;
    std::string why;
    // Writing seals the changed record anew and parsing accepts it, so the replay is not simply
    // refused for a broken seal.
    std::optional<GameRecord> resealed = GameRecord::Parse(record.Write(build::REPLAY_SALT), build::REPLAY_SALT, why);
    ASSERT_TRUE(resealed) << why;
    Replays::Result r = WatchToTheEnd(*resealed);
    // Either a replay that did not end properly or one with another score will do, so the message
    // prints both.
    EXPECT_FALSE(r.matches()) << "ended " << r.ended << " on " << r.score << " of " << r.recorded;
    EXPECT_FALSE(Replays::instance->Replaying());
}

TEST_F(Replay, ARecordOfAnotherVersionOrTableIsRefusedAndNothingLoads) {
    PlayGame(false);
    // The game-over screen is the starting point, so its staying up later shows that a refused
    // record loaded nothing.
    ASSERT_TRUE(world.StepUntil(GameOverScreen, 600));
    GameRecord good = BestGame();
    struct Case {
        const char* name;
        void (*change)(GameRecord&);
        const char* why;
    };
    // Each case changes one field of a good record, so the refusal can be traced to it. The
    // fingerprint's first letter becomes 'a', or 'b' if it was 'a' already, so it is certain to
    // differ.
    const Case cases[] = {
        {"another version", [](GameRecord& r) { r.version = "0.9.0"; }, "recorded by Pellark 0.9.0"},
        {"another table", [](GameRecord& r) { r.tableFingerprint[0] = r.tableFingerprint[0] == 'a' ? 'b' : 'a'; },
         "table it was played on has changed"},
        {"a ball that is a path", [](GameRecord& r) { r.ball = "../../../../etc/passwd"; },
         "\"ball\" line names \"../../../../etc/passwd\", which is not a ball of the game"},
        {"a table theme not of the game", [](GameRecord& r) { r.table = "Moon"; },
         "\"table\" line names \"Moon\", which is not a table of the game"},
    };
    for (const Case& c : cases) {
        GameRecord r = good;
        c.change(r);
        std::string why;
        // Asking and watching must refuse alike. Both write to the same string, so the reason
        // checked below is the one left after Watch.
        EXPECT_FALSE(Replays::instance->CanPlay(r, why)) << c.name;
        EXPECT_FALSE(Replays::instance->Watch(r, why)) << c.name;
        EXPECT_NE(why.find(c.why), std::string::npos) << c.name << ": " << why;
        EXPECT_FALSE(Replays::instance->Replaying()) << c.name;
        // A load started by mistake would need some frames to change the screen.
        world.Step(3);
        EXPECT_TRUE(GameOverScreen()) << c.name << ": the screen after the game stays";
    }
}

// The kept game is replaced only by a better one, or when it can no longer be watched here.
TEST_F(Replay, OnlyABetterGameOrAnUnplayableKeptOneIsReplaced) {
    PlayGame(false);
    GameRecord kept = BestGame();
    struct Case {
        const char* name;
        std::string file;  // what the data folder keeps before the next game
        bool replaced;
        bool warned;
    };
    // Both copies get a score above the coming game's, so score alone would keep either of them.
    // Only the older version makes the second one replaceable.
    GameRecord better = kept, older = kept;
    better.score = 1000000;
    older.version = "0.9.0";
    older.score = 1000000;
    const Case cases[] = {
        {"a better kept game", better.Write(build::REPLAY_SALT), false, false},
        {"a kept game of another version", older.Write(build::REPLAY_SALT), true, false},
        {"a damaged file", "pellark game record 1\nversion 1.16.0\n", true, true},
    };
    for (const Case& c : cases) {
        // Replaces whatever the previous game left. The stream is a temporary, so the file is
        // complete before the next game starts.
        std::ofstream(Replays::BestGamePath(), std::ios::binary | std::ios::trunc) << c.file;
        std::vector<std::string> warnings;
        engine::ScopedLogSink sink([&](const engine::LogRecord& r) {
            // Counts only warnings from the replay area, so one from elsewhere in the game does
            // not upset the count.
            if (r.level >= engine::LogLevel::Warning && r.area == "replay") warnings.emplace_back(r.message);
        });
        // PlayGame returns as soon as the game-over event fires, so the screen that follows it has
        // to come up before the next game is started from there.
        world.StepUntil(GameOverScreen, 600);
        PlayGame(false);
        EXPECT_EQ(Replays::instance->KeptThisGame(), c.replaced) << c.name;
        // The service's own answer and the file on disk are held to the same expectation, so
        // neither can be wrong alone.
        EXPECT_EQ(Slurp(Replays::BestGamePath()) != c.file, c.replaced) << c.name;
        ASSERT_EQ(warnings.size(), c.warned ? 1u : 0u) << c.name;
        if (c.warned) {
            EXPECT_NE(warnings[0].find(Replays::BestGamePath().string()), std::string::npos) << warnings[0];
        }
    }
}

// Goes through the window twice, before and after a game is kept. The records live in a folder of
// their own, while the best game comes from the world's data.
TEST_F(Replay, TheRecordsWindowOffersTheBestGameToWatch) {
    TempDir dir;
    platform::LocalRecords records(dir.path() / "records.sqlite");
    platform::RecordsView::Show(records, AchievementReports::Catalogue());
    world.Step();
    EXPECT_FALSE(platform::InGameWindow::Press("Watch best game")) << "nothing to watch before a game is kept";
    world.Step();

    int score = PlayGame(false);
    // Returns to the main menu before the window is shown again, so watching starts from there and
    // not from the finished game.
    LoadManager::instance->LoadFE(GAME_STATE::FE);
    ASSERT_TRUE(world.StepUntil(MenuUp, 1200));
    platform::RecordsView::Show(records, AchievementReports::Catalogue());
    world.Step();
    ASSERT_TRUE(platform::InGameWindow::Press("Watch best game"));
    world.Step();
    ASSERT_TRUE(Replays::instance->Replaying());
    bool ended = false;
    // Subscribed once the replay is running and removed right after the wait, because the handler
    // refers to a local variable.
    Replays::ReplayEnded.Subscribe(this, 9, [&ended](const void*, const engine::EventArgs&) { ended = true; });
    world.StepUntil([&] { return ended; }, 20000);
    Replays::ReplayEnded.Unsubscribe(this, 9);
    EXPECT_TRUE(Replays::instance->lastResult().matches());
    EXPECT_EQ(Replays::instance->lastResult().score, score);
}

struct Outcome {
    int status = -1;
    std::string out, err;
};

// Each call overwrites the same two output files, so both are read into the result before it
// returns. A status of -1 means that the program did not exit by itself, which keeps it apart from
// the exit codes the tests expect.
Outcome Pellark(const std::string& args, const TempDir& dir) {
    auto out = dir.path() / "out.txt", err = dir.path() / "err.txt";
    std::string cmd = "\"" PELLARK_EXECUTABLE "\" --headless " + args + " > \"" + out.string() + "\" 2> \"" + err.string() + "\"";
    int raw = std::system(cmd.c_str());
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, Slurp(out), Slurp(err)};
}

TEST(ReplayCommand, ChecksARecordAndRefusesATamperedOne) {
    TempDir dir;
    auto data = dir.path() / "data";
    Outcome played = Pellark("--autoplay 1 --seed 3 --data-dir \"" + data.string() + "\"", dir);
    ASSERT_EQ(played.status, 0) << played.err;
    // Starts at a value that is no match for a parsed score, and the line must be found before it
    // is used.
    int score = -1;
    ASSERT_EQ(std::sscanf(played.out.c_str(), "game 1: score %d", &score), 1) << played.out;

    auto record = data / Replays::BEST_GAME_FILE;
    // The checked score goes to the error stream, next to the record's path, so that is where the
    // test looks.
    Outcome checked = Pellark("--replay \"" + record.string() + "\"", dir);
    EXPECT_EQ(checked.status, 0) << checked.err;
    EXPECT_NE(checked.err.find(record.string() + ": score " + std::to_string(score) + ", as recorded"), std::string::npos)
        << checked.err;

    std::string text = Slurp(record);
    size_t at = text.find("\nscore ");
    ASSERT_NE(at, std::string::npos);
    // The searched text is 7 characters long, counting the line break, so the 9 lands before the
    // first digit and 240 would become 9240. The line break keeps the word from matching in the
    // middle of a line.
    text.insert(at + 7, "9");
    auto tampered = dir.path() / "tampered.txt";
    std::ofstream(tampered, std::ios::binary) << text;
    Outcome refused = Pellark("--replay \"" + tampered.string() + "\"", dir);
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("changed since"), std::string::npos) << refused.err;
    // A refused record leaves the normal output empty and explains itself on the error stream.
    EXPECT_EQ(refused.out, "");

    Outcome missing = Pellark("--replay \"" + (dir.path() / "none.txt").string() + "\"", dir);
    // A record that is not there gives the same status as one that is refused.
    EXPECT_EQ(missing.status, 2);
}

}  // namespace
}  // namespace pellark::test
