/*
 * Checks both directions of the bridge between the game and the phone's native code. Outgoing
 * calls go through whichever NativeSide is installed, here the desktop fallback or a fake that
 * records calls and gives prepared answers. Incoming messages are put in the process-wide
 * NativeMessageQueue by SendMessage, and during a frame the pump hands them to handlers registered
 * by name on the target object. The message tests therefore send first, step the world, and then
 * read the log the receivers share.
 */
#include <gtest/gtest.h>

#include <thread>

#include "TestWorld.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "persist/SaveFile.h"
#include "platform/DesktopNativeSide.h"
#include "platform/FakeNativeSide.h"
#include "platform/NativeMessagePump.h"
#include "platform/NativeMessageQueue.h"

namespace platform {
namespace {

// A build with no native part answers every folder question with nothing; the save file must then
// stay in the data folder rather than go to "" (the working directory).
TEST(DesktopNativeSide, WithNoNativePartTheSaveFileStaysInTheDataFolder) {
    // Installing null selects the desktop fallback, which the next line confirms before anything
    // depends on it.
    NativeSide::Install(nullptr);
    ASSERT_NE(dynamic_cast<DesktopNativeSide*>(&NativeSide::Active()), nullptr);
    pellark::test::TempDir dir;
    engine::Application::SetPersistentDataPath(dir.path());
    // The platform is process-wide, so the last line of the test sets it back to Linux for the
    // tests that follow.
    engine::Application::SetPlatform(engine::RuntimePlatform::Android);
    EXPECT_EQ(pellark::SaveFile::WriteFolder(), dir.path());
    EXPECT_EQ(pellark::SaveFile::ReadPath(), dir.path() / pellark::SaveFile::FILE_NAME);
    EXPECT_TRUE(pellark::SaveFile::Write("record"));
    EXPECT_EQ(pellark::SaveFile::Read(), std::optional<std::string>("record"));
    engine::Application::SetPlatform(engine::RuntimePlatform::LinuxPlayer);
}

TEST(FakeNativeSide, RecordsCallsWithTheirArgumentsInOrder) {
    auto owned = std::make_unique<FakeNativeSide>();
    // Kept because ownership moves into the scoped service on the next line. Moving a unique_ptr
    // leaves the object at the same address, so the pointer stays usable while the service is
    // installed.
    FakeNativeSide* fake = owned.get();
    ScopedService<NativeSide> installed(std::move(owned));
    NativeSide& side = NativeSide::Active();
    ASSERT_EQ(&side, fake);

    side.ShowAlert("Title", "Body");
    side.ShowAlertWithCallback("Congratulations!", "You earned 20 tickets.", "NativeHandler", "VideoReward", "");
    side.ShowCustomDialog2Button("Quit", "Really?", "GameEngine", "Yes", "CloseApplication", "", "No");
    side.FacebookShowWindow(true);
    side.FacebookShowWindow(false);
    side.GooglePlayShowWindow(true);
    side.GooglePlayShowWindow(false);
    // The generic call accepts mixed argument types, and the fake records them as text: the number
    // 4 is expected as "4".
    side.Call("SetLevel", 4, "x");

    using Args = std::vector<std::string>;
    // Holds the native method names, not the C++ ones. The show-window calls turn their flag into
    // one of two method names, so their argument lists are empty.
    const std::vector<std::pair<std::string, Args>> expected = {
        {"_ShowAlert", {"Title", "Body"}},
        {"_ShowAlertWithCallback", {"Congratulations!", "You earned 20 tickets.", "NativeHandler", "VideoReward", ""}},
        {"_ShowCustomDialog2Button", {"Quit", "Really?", "GameEngine", "Yes", "CloseApplication", "", "No"}},
        {"_FacebookShowLoggedInWindow", {}},
        {"_FacebookShowLoggedOutWindow", {}},
        {"_GooglePlayShowLoggedInWindow", {}},
        {"_GooglePlayShowLoggedOutWindow", {}},
        {"SetLevel", {"4", "x"}},
    };
    // Fatal on purpose: with fewer recorded calls the loop below would index past the end.
    ASSERT_EQ(fake->calls.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(fake->calls[i].method, expected[i].first);
        EXPECT_EQ(fake->calls[i].args, expected[i].second) << expected[i].first;
    }
}

TEST(FakeNativeSide, AnswersFoldersOfItsOwnThatGoWithIt) {
    // Declared outside the block so the paths outlive the fake and can be checked once its
    // destructor has run.
    std::filesystem::path files, external;
    {
        FakeNativeSide fake;
        files = fake.GetFilesDir();
        external = fake.GetExternalFilesDir();
        EXPECT_NE(files, external);
        EXPECT_TRUE(std::filesystem::is_directory(files));
        EXPECT_TRUE(std::filesystem::is_directory(external));
        // Answers are looked up by method name. A method with none prepared gives an empty string,
        // as "Other" shows below.
        fake.boolAnswers["IsInstalled"] = true;
        fake.intAnswers["Count"] = 3;
        EXPECT_TRUE(fake.CallBool("IsInstalled", {"com.facebook.katana"}));
        EXPECT_EQ(fake.CallInt("Count", {}), 3);
        EXPECT_EQ(fake.CallString("Other", {}), "");
        // Queries are recorded just like plain calls, and CallsOf picks out those of one method.
        EXPECT_EQ(fake.CallsOf("IsInstalled").at(0).args, std::vector<std::string>{"com.facebook.katana"});
    }
    EXPECT_FALSE(std::filesystem::exists(files));
    EXPECT_FALSE(std::filesystem::exists(external));
}

// Records the messages that reach one object.
class Recorder : public engine::Component {
public:
    // Points to the fixture's log and is not owned. It must be set before a message arrives, since
    // the handlers write through it unchecked.
    std::vector<std::string>* log = nullptr;
    std::vector<std::string> names;
    // Registers one handler per name, so names must be filled in before this runs. Each handler
    // keeps its own copy of the name and appends an entry such as "NativeHandler.VideoReward(5)".
    void Awake() override {
        for (const std::string& n : names)
            RegisterMessage(n, [this, n](const std::string& arg) { log->push_back(gameObject().name() + "." + n + "(" + arg + ")"); });
    }
};

// A started game with receivers on "NativeHandler" and "GameEngine" and the message pump running.
class NativeMessages : public ::testing::Test {
protected:
    NativeMessages() {
        // The queue outlives each test, so a message left by an earlier one would otherwise turn
        // up in this test's log.
        NativeMessageQueue::Main().Clear();
        // EXPECT rather than ASSERT, because a fatal assertion returns from the function and
        // cannot be used in a constructor.
        EXPECT_TRUE(world.Boot());
        world.world().GetSystem<NativeMessagePump>();
        Attach(engine::GameObject::Find(NativeMessage::NATIVE_HANDLER),
               {NativeMessage::VIDEO_REWARD, NativeMessage::FACEBOOK_LOGIN, NativeMessage::GOOGLE_PLAY_CLOUD_LOAD});
        Attach(engine::GameObject::Find(NativeMessage::GAME_ENGINE),
               {NativeMessage::CLOSE_APPLICATION, NativeMessage::ON_GOOGLE_PLAY_SIGNED_IN});
        world.Step();
    }
    ~NativeMessages() override { NativeMessageQueue::Main().Clear(); }

    // The assertion ends only this helper: a missing object fails the test without being
    // dereferenced, and the caller carries on. The recorder is filled in before it is attached
    // because its Awake reads the names.
    void Attach(engine::GameObject* obj, std::vector<std::string> names) {
        ASSERT_NE(obj, nullptr);
        auto recorder = std::make_unique<Recorder>();
        recorder->log = &log;
        recorder->names = std::move(names);
        obj->Attach(std::move(recorder));
    }

    pellark::test::TestWorld world;
    // One log for both receivers, so the order of messages across different objects can be checked
    // too.
    std::vector<std::string> log;
};

TEST_F(NativeMessages, AreDeliveredByNameAtTheStartOfTheNextFrameInOrder) {
    FakeNativeSide::SendMessage("NativeHandler", "VideoReward");
    FakeNativeSide::SendMessage("GameEngine", "OnGooglePlaySignedIn", "true");
    // Returns to the first object after a message to the second, so delivery grouped by object
    // would fail the order check. Messages sent without an argument arrive with an empty one.
    FakeNativeSide::SendMessage("NativeHandler", "GooglePlayCloudLoad");
    FakeNativeSide::SendMessage("GameEngine", "CloseApplication");
    EXPECT_TRUE(log.empty()) << "nothing is delivered outside a frame";
    world.Step();
    EXPECT_EQ(log, (std::vector<std::string>{"NativeHandler.VideoReward()", "GameEngine.OnGooglePlaySignedIn(true)",
                                             "NativeHandler.GooglePlayCloudLoad()", "GameEngine.CloseApplication()"}));
    world.Step();
    EXPECT_EQ(log.size(), 4u) << "each message is delivered once";
}

TEST_F(NativeMessages, ForAMissingObjectOrMethodAreDroppedAndLogged) {
    std::vector<std::string> warnings;
    // Keeps warnings only, so log lines of other levels during the frame do not disturb the exact
    // comparison below.
    engine::ScopedLogSink sink([&](const engine::LogRecord& r) {
        if (r.level == engine::LogLevel::Warning) warnings.emplace_back(r.message);
    });
    FakeNativeSide::SendMessage("NoSuchObject", "VideoReward");
    FakeNativeSide::SendMessage("NativeHandler", "NoSuchMethod");
    // A valid message after two bad ones shows that a failed delivery does not stop the rest of
    // the batch.
    FakeNativeSide::SendMessage("NativeHandler", "FacebookLogin");
    world.Step();
    EXPECT_EQ(log, std::vector<std::string>{"NativeHandler.FacebookLogin()"});
    // Undeliverable messages are not kept for another try: the queue is empty after the frame.
    EXPECT_TRUE(NativeMessageQueue::Main().TakeAll().empty());
    EXPECT_EQ(warnings, (std::vector<std::string>{"message \"VideoReward\" for \"NoSuchObject\": no such object",
                                                  "message \"NoSuchMethod\" for \"NativeHandler\": nothing handles it"}));
}

TEST_F(NativeMessages, PostedFromAnotherThreadArriveOnTheMainThread) {
    const std::thread::id mainThread = std::this_thread::get_id();
    // A default id stands for no thread, so the comparison below also fails if the handler never
    // ran.
    std::thread::id seenOn;
    engine::GameObject::Find("NativeHandler")->GetComponent<Recorder>()->RegisterMessage(
        "FromUiThread", [&](const std::string&) { seenOn = std::this_thread::get_id(); });
    std::thread native([] {
        for (int i = 0; i < 100; ++i) FakeNativeSide::SendMessage("NativeHandler", "VideoReward", std::to_string(i));
        FakeNativeSide::SendMessage("NativeHandler", "FromUiThread");
    });
    // Joining before the step ensures that all 101 messages are queued when the frame starts, so
    // the result does not depend on timing.
    native.join();
    world.Step();
    EXPECT_EQ(seenOn, mainThread);
    // 100 rather than 101, because the handler for "FromUiThread" stores the thread id and writes
    // nothing to the log.
    ASSERT_EQ(log.size(), 100u);
    EXPECT_EQ(log.front(), "NativeHandler.VideoReward(0)");
    EXPECT_EQ(log.back(), "NativeHandler.VideoReward(99)");
}

// A frame delivers what was queued when its delivery began, so handlers that answer each other
// cannot keep one frame going for ever. The first step runs "Chain", which logs nothing itself;
// the message it sends is logged in the second.
TEST_F(NativeMessages, AMessageSentWhileHandlingOneWaitsForTheNextFrame) {
    engine::GameObject::Find("NativeHandler")->GetComponent<Recorder>()->RegisterMessage(
        "Chain", [](const std::string&) { FakeNativeSide::SendMessage("GameEngine", "CloseApplication"); });
    FakeNativeSide::SendMessage("NativeHandler", "Chain");
    world.Step();
    EXPECT_TRUE(log.empty());
    world.Step();
    EXPECT_EQ(log, std::vector<std::string>{"GameEngine.CloseApplication()"});
}

}  // namespace
}  // namespace platform
