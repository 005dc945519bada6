/*
 * Drives Animation components through World::Step with fixed time steps and checks when end
 * messages arrive and what the clips write to transforms and sprite colours. Clips come from JSON
 * through AnimationClip::FromJson, are handed to an Animation under their name and started with
 * Play. A receiver component notes the frame number of each end message, so timing is checked to
 * the exact frame. The expected values follow from step count times step length, for example five
 * steps of 0.1 s for a clip of 0.5 s. Later tests load clips through scene data, a prefab and
 * Read, and feed the parser bad input.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animation.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {

// Counts the messages its object receives, remembering the frame of each.
struct Receiver : Component {
    // One entry per message: the size is the number of messages and each value is the frame in
    // which one arrived.
    std::vector<long> frames;
    explicit Receiver(const char* message) : message_(message) {}
    void Awake() override {
        // The message text is ignored. Registration happens in Awake, so a receiver listens from
        // the moment it wakes and misses whatever was sent earlier.
        RegisterMessage(message_, [this](const std::string&) { frames.push_back(Time::frameCount()); });
    }

private:
    std::string message_;
};

// A parse failure is recorded with its error text but does not stop the test, so the clip is
// returned even then and later checks may fail as a consequence.
AnimationClip Clip(const char* json) {
    AnimationClip clip;
    std::string error;
    EXPECT_TRUE(AnimationClip::FromJson(Json::parse(json), clip, error)) << error;
    return clip;
}

class AnimationTest : public ::testing::Test {
protected:
    // The scene comes first so that the object has one to live in. The name "Mover" matters: the
    // prefab test names it as its message target.
    void SetUp() override {
        world.scenes().CreateScene("Test");
        obj = GameObject::Create("Mover");
        receiver = obj->AddComponent<Receiver>("Done");
        anim = obj->AddComponent<Animation>();
    }
    // The tests count one frame for each call of World::Step.
    void Steps(int n, float dt) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
    World world;
    GameObject* obj = nullptr;
    Receiver* receiver = nullptr;
    Animation* anim = nullptr;
};

// Moves y from 0 to 1 in 0.5 s, so at steps of 0.1 s it rises by 0.2 per frame and ends in the
// fifth.
const char* kOnce = R"({"name": "Move", "duration": 0.5, "endMessage": "Done",
                        "position": {"keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 0.5, "value": [0, 1, 0]}]}})";

}  // namespace

TEST_F(AnimationTest, EndMessageFiresOnceInTheFrameTheClipEnds) {
    struct Case {
        float dt, duration;
        // Counted from the frame in which Play is called: duration over dt, rounded up, and at
        // least 1. So 0.6 / 0.25 = 2.4 gives 3, and a clip of no length still ends one frame later
        // rather than inside Play.
        long endFrame;
    };
    // 1/60 s steps sum to a hair under 0.5 s after 30 frames; the clip must still end in frame 30.
    for (Case c : {Case{0.1f, 0.5f, 5}, Case{1.0f / 60, 0.5f, 30}, Case{1.0f / 60, 1.0f, 60}, Case{0.25f, 0.6f, 3},
                   Case{0.1f, 0.0f, 1}}) {
        SCOPED_TRACE(testing::Message() << "dt " << c.dt << " duration " << c.duration);
        AnimationClip clip = Clip(kOnce);
        // Only the length changes; the keys still end at 0.5 s. The end message must follow the
        // duration and not the last key.
        clip.duration = c.duration;
        // Each case adds its clip under the same name, "Move", so the newly added one must take
        // the place of the one before.
        anim->AddClip(clip);
        receiver->frames.clear();
        long start = Time::frameCount();
        anim->Play("Move");
        // Stops one frame short of the end. For the clip of no length this is zero steps, which
        // shows that Play itself sends nothing.
        Steps(static_cast<int>(c.endFrame) - 1, c.dt);
        EXPECT_TRUE(receiver->frames.empty());
        EXPECT_TRUE(anim->IsPlaying("Move"));
        Steps(1, c.dt);
        // An assert rather than an expectation, because the next line reads the first entry.
        ASSERT_EQ(receiver->frames.size(), 1u);
        EXPECT_EQ(receiver->frames[0], start + c.endFrame);
        EXPECT_FALSE(anim->IsPlaying("Move"));
        // Twenty further frames would bring a second message to light.
        Steps(20, c.dt);
        EXPECT_EQ(receiver->frames.size(), 1u);
    }
}

// Starts a clip of its object's Animation from its own Update, in a chosen frame.
struct Starter : Component {
    long atFrame = -1;
    void Update() override {
        // The Animation is looked up when the frame comes, not when the starter is added, so a
        // starter may be added to its object before the Animation is.
        if (Time::frameCount() == atFrame) GetComponent<Animation>()->Play("Move");
    }
};

TEST_F(AnimationTest, AClipStartedDuringAFrameRunsItsFullLengthWhicheverUpdateStartsIt) {
    // One starter updates before the Animation on its object, the other after it.
    GameObject* early = GameObject::Create("Early");
    auto* earlyStarter = early->AddComponent<Starter>();
    auto* earlyGot = early->AddComponent<Receiver>("Done");
    early->AddComponent<Animation>()->AddClip(Clip(kOnce));
    GameObject* late = GameObject::Create("Late");
    auto* lateGot = late->AddComponent<Receiver>("Done");
    late->AddComponent<Animation>()->AddClip(Clip(kOnce));
    auto* lateStarter = late->AddComponent<Starter>();
    // These are absolute frame numbers, not counted from a start as in the test above, so the
    // frame counter must not have passed 3 when the steps begin.
    earlyStarter->atFrame = lateStarter->atFrame = 3;
    Steps(12, 0.1f);
    ASSERT_EQ(earlyGot->frames.size(), 1u);
    ASSERT_EQ(lateGot->frames.size(), 1u);
    // Both clips start in frame 3 and need 0.5 / 0.1 = 5 frames, which gives 8. The early object's
    // Animation still updates in frame 3 after Play; if that update counted, its clip would end in
    // frame 7.
    EXPECT_EQ(earlyGot->frames[0], 8);
    EXPECT_EQ(lateGot->frames[0], 8);
}

TEST_F(AnimationTest, ScaledClipWaitsWhileTimeScaleIsZeroUnscaledDoesNot) {
    anim->AddClip(Clip(kOnce));
    AnimationClip real = Clip(kOnce);
    real.name = "Real";
    // Without its position track this clip shares no property with "Move". Two clips driving the
    // same property cannot run together, so starting "Real" would otherwise stop "Move".
    real.position = {};
    real.scale.keys = {{0, {1, 1, 1}}, {0.5f, {2, 2, 2}}};
    real.unscaledTime = true;
    anim->AddClip(real);
    anim->Play("Move");
    anim->Play("Real");
    Time::SetTimeScale(0);
    // Six seconds of unscaled time, twelve times the length of "Real", and still a single message
    // may come of it.
    Steps(60, 0.1f);
    EXPECT_EQ(receiver->frames.size(), 1u) << "only the unscaled clip ends while paused";
    EXPECT_TRUE(anim->IsPlaying("Move"));
    EXPECT_FLOAT_EQ(obj->transform().localPosition().y, 0.0f);
    Time::SetTimeScale(1);
    // "Move" has not advanced during the pause, so it needs its full five frames now. Its end
    // message is the second, and y rests on the last key's value.
    Steps(5, 0.1f);
    EXPECT_EQ(receiver->frames.size(), 2u);
    EXPECT_FLOAT_EQ(obj->transform().localPosition().y, 1.0f);
}

TEST_F(AnimationTest, SlowMotionStretchesAScaledClip) {
    anim->AddClip(Clip(kOnce));
    anim->Play("Move");
    Time::SetTimeScale(0.5f);
    // Each step adds 0.1 * 0.5 = 0.05 s to the clip: 0.45 s after nine steps, 0.5 s and the end
    // after ten.
    Steps(9, 0.1f);
    EXPECT_TRUE(receiver->frames.empty());
    Steps(1, 0.1f);
    EXPECT_EQ(receiver->frames.size(), 1u);
}

TEST_F(AnimationTest, LoopingAndStoppedClipsSendNothing) {
    AnimationClip loop = Clip(kOnce);
    loop.loop = true;
    anim->AddClip(loop);
    anim->Play("Move");
    Steps(12, 0.1f);  // 1.2 s: two full turns and 0.2 s of the third
    EXPECT_TRUE(receiver->frames.empty());
    EXPECT_TRUE(anim->IsPlaying("Move"));
    // 0.2 s into a turn of 0.5 s is 0.4 of the way from 0 to 1.
    EXPECT_NEAR(obj->transform().localPosition().y, 0.4f, 1e-4f);
    // The clip that does not loop takes over the name while the looping one is still playing.
    anim->AddClip(Clip(kOnce));
    anim->Play("Move");
    Steps(2, 0.1f);
    // Stopped at 0.2 s of 0.5 s. The ten steps that follow run well past the point where the clip
    // would have ended, so a message still pending would show.
    anim->Stop();
    Steps(10, 0.1f);
    EXPECT_TRUE(receiver->frames.empty());
    EXPECT_FALSE(anim->isPlaying());
}

TEST_F(AnimationTest, HandlerMayRestartTheClipThatEnded) {
    anim->AddClip(Clip(kOnce));
    int restarts = 0;
    // The handler calls Play while the end message of that same clip is being delivered, so the
    // Animation must cope with its state being changed in the middle of sending.
    anim->RegisterMessage("Done", [&](const std::string&) {
        // The first two ends start the clip again and the third does not. The ends fall after 5,
        // 10 and 15 steps, and the last five of the 20 steps would reveal a fourth.
        if (++restarts < 3) anim->Play("Move");
    });
    anim->Play("Move");
    Steps(20, 0.1f);
    EXPECT_EQ(restarts, 3);
    ASSERT_EQ(receiver->frames.size(), 3u);
    // A restart from the handler runs the full five frames: the frame of the old end is not
    // counted towards the new run.
    EXPECT_EQ(receiver->frames[1] - receiver->frames[0], 5);
    EXPECT_EQ(receiver->frames[2] - receiver->frames[1], 5);
}

TEST_F(AnimationTest, KeysAreEasedIntoTheirValue) {
    struct Case {
        const char* ease;
        // The eased fraction of the way at half the time: 0.5 * 0.5 = 0.25 for easeIn and 1 - 0.25
        // = 0.75 for easeOut.
        float atHalf;
    };
    for (Case c : {Case{"linear", 0.5f}, Case{"easeIn", 0.25f}, Case{"easeOut", 0.75f}, Case{"easeInOut", 0.5f}}) {
        SCOPED_TRACE(c.ease);
        // The ease stands on the second key and shapes the stretch that leads into it. No duration
        // is given, so the clip lasts until its last key at 1 s.
        std::string json = R"({"name": "E", "position": {"keys": [{"time": 0, "value": [0, 0, 0]},
                               {"time": 1, "value": [4, 0, 0], "ease": ")" + std::string(c.ease) + R"("}]}})";
        anim->AddClip(Clip(json.c_str()));
        anim->Play("E");
        // Five steps reach 0.5 s; with easeIn x is then 4 * 0.25 = 1. The next five reach the key,
        // where the easings all agree on 4.
        Steps(5, 0.1f);
        EXPECT_NEAR(obj->transform().localPosition().x, 4 * c.atHalf, 1e-4f);
        Steps(5, 0.1f);
        EXPECT_NEAR(obj->transform().localPosition().x, 4.0f, 1e-5f);
    }
    // At the halfway point easeInOut cannot be told from linear, so the quarters are checked as
    // well: 2 * 0.25 * 0.25 = 0.125, and by symmetry 1 - 0.125 = 0.875.
    EXPECT_NEAR(Evaluate(Ease::EaseInOut, 0.25f), 0.125f, 1e-6f);
    EXPECT_NEAR(Evaluate(Ease::EaseInOut, 0.75f), 0.875f, 1e-6f);
}

TEST_F(AnimationTest, RelativeTrackMovesFromWhereTheObjectStandsAndRestartsWithoutCreeping) {
    anim->AddClip(Clip(R"({"name": "Up", "position": {"relative": true,
        "keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 2, 0]}]}})"));
    // This position becomes the base of the relative track. At 0.5 s the offset is 1, so y is 1 +
    // 1 = 2.
    obj->transform().SetLocalPosition({3, 1, 0});
    anim->Play("Up");
    Steps(5, 0.1f);
    EXPECT_NEAR(obj->transform().localPosition().y, 2.0f, 1e-5f);
    // Restarted in mid-flight at y = 2. Were that taken as the new base, the clip would end at 4
    // instead of 3 and climb further with each restart.
    anim->Play("Up");
    EXPECT_NEAR(obj->transform().localPosition().y, 1.0f, 1e-5f) << "a restart goes back to the first base";
    Steps(10, 0.1f);
    EXPECT_NEAR(obj->transform().localPosition().x, 3.0f, 1e-5f);
    EXPECT_NEAR(obj->transform().localPosition().y, 3.0f, 1e-5f);
}

TEST_F(AnimationTest, EulerKeysTurnAllTheWayQuaternionKeysTakeTheShortArc) {
    // Three numbers are Euler angles in degrees and are blended as angles. As quaternions, 0 and
    // 360 degrees are the same orientation and the object would not turn at all.
    anim->AddClip(Clip(R"({"name": "Spin", "rotation": {"keys": [{"time": 0, "value": [0, 0, 0]},
                           {"time": 1, "value": [0, 0, 360]}]}})"));
    anim->Play("Spin");
    Steps(5, 0.1f);
    Vec3 up = obj->transform().localRotation() * Vec3{0, 1, 0};
    EXPECT_NEAR(up.y, -1.0f, 1e-4f) << "half of a full turn is upside down";

    // Four numbers are a quaternion in the order x, y, z, w. The second key is a quarter turn
    // about z, which carries the x axis onto the y axis.
    anim->AddClip(Clip(R"({"name": "Tilt", "rotation": {"keys": [{"time": 0, "value": [0, 0, 0, 1]},
                           {"time": 1, "value": [0, 0, 0.7071068, 0.7071068]}]}})"));
    anim->Play("Tilt");
    EXPECT_FALSE(anim->IsPlaying("Spin")) << "both drive the rotation";
    Steps(10, 0.1f);
    Vec3 right = obj->transform().localRotation() * Vec3{1, 0, 0};
    EXPECT_NEAR(right.y, 1.0f, 1e-4f);
}

TEST_F(AnimationTest, ColourTrackTintsTheSpriteAndClipsOnOtherPropertiesPlayTogether) {
    auto* sprite = obj->AddComponent<SpriteRenderer>();
    anim->AddClip(Clip(R"({"name": "Fade", "color": {"keys": [{"time": 0, "value": [1, 0, 0, 1]},
                           {"time": 1, "value": [1, 0, 0, 0]}]}})"));
    anim->AddClip(Clip(R"({"name": "Grow", "scale": {"keys": [{"time": 0, "value": [1, 1, 1]},
                           {"time": 1, "value": [3, 3, 3]}]}})"));
    anim->AddClip(Clip(R"({"name": "Pulse", "loop": true, "scale": {"keys": [{"time": 0, "value": [1, 1, 1]},
                           {"time": 0.5, "value": [1.2, 1.2, 1.2]}, {"time": 1, "value": [1, 1, 1]}]}})"));
    // The order matters: "Fade" drives only the colour and leaves "Pulse" running, while "Grow"
    // drives the scale and ends it although it loops.
    anim->Play("Pulse");
    anim->Play("Fade");
    anim->Play("Grow");
    EXPECT_TRUE(anim->IsPlaying("Fade"));
    EXPECT_FALSE(anim->IsPlaying("Pulse")) << "Grow takes the scale over";
    // Half of each one-second clip: alpha has gone from 1 to 0.5 and the scale from 1 to 2.
    Steps(5, 0.1f);
    EXPECT_NEAR(sprite->color.a, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(sprite->color.r, 1.0f);
    EXPECT_NEAR(obj->transform().localScale().x, 2.0f, 1e-4f);
}

TEST_F(AnimationTest, SceneDataSendsTheEndMessageToItsTarget) {
    // The callout lives under a container; the clip names the manager at the scene root.
    const char* scene = R"([
        {"name": "Manager"},
        {"name": "Huds", "children": [{"name": "Callout", "components": [{"type": "Animation", "clips": [
            {"name": "Show", "duration": 0.3, "endMessage": "Done", "messageTarget": "Manager"},
            {"name": "Self", "duration": 0.3, "endMessage": "Done"}]}]}]}])";
    // Build creates the objects from the data and Finish closes the load; the lookups by name
    // below come after both.
    LoadContext ctx(*world.scenes().activeScene(), false);
    ctx.Build(Json::parse(scene), nullptr);
    ctx.Finish();
    GameObject* manager = GameObject::Find("Manager");
    GameObject* callout = GameObject::Find("Callout");
    auto* managerGot = manager->AddComponent<Receiver>("Done");
    auto* calloutGot = callout->AddComponent<Receiver>("Done");
    auto* calloutAnim = callout->GetComponent<Animation>();
    ASSERT_NE(calloutAnim, nullptr);
    // The container moves elsewhere, as the callouts do when they join the camera; the target stays.
    GameObject::Find("Huds")->transform().SetParent(&obj->transform());
    calloutAnim->Play("Show");
    Steps(3, 0.1f);
    EXPECT_EQ(managerGot->frames.size(), 1u);
    EXPECT_TRUE(calloutGot->frames.empty());
    // This clip names no target, so its message goes to the object that carries the Animation. The
    // manager's count stays at 1.
    calloutAnim->Play("Self");
    Steps(3, 0.1f);
    EXPECT_EQ(managerGot->frames.size(), 1u);
    EXPECT_EQ(calloutGot->frames.size(), 1u);
}

TEST_F(AnimationTest, PrefabCopyFindsATargetOutsideItselfByName) {
    // The target is the fixture's own object, which is no part of the prefab, so it has to be
    // found by name in the scene.
    Prefab prefab(Json::parse(R"({"name": "Icon", "components": [{"type": "Animation", "clips": [
        {"name": "Launch", "duration": 0.2, "endMessage": "Done", "messageTarget": "Mover"}]}]})"));
    GameObject* icon = GameObject::Instantiate(prefab);
    ASSERT_NE(icon, nullptr);
    // Play reports whether it knew the clip; the test on bad clips checks the false case.
    EXPECT_TRUE(icon->GetComponent<Animation>()->Play("Launch"));
    Steps(2, 0.1f);
    EXPECT_EQ(receiver->frames.size(), 1u);
}

TEST_F(AnimationTest, BadClipsAreLeftOutAndTheRestLoad) {
    // In order: no name, an empty name, no keys, a key without a value, a value that is not an
    // array, an unknown ease, Euler and quaternion keys mixed in one track, and a rotation of two
    // numbers.
    const char* bad[] = {
        R"({"duration": 1})",
        R"({"name": "", "duration": 1})",
        R"({"name": "A", "position": {"keys": []}})",
        R"({"name": "A", "position": {"keys": [{"time": 0}]}})",
        R"({"name": "A", "position": {"keys": [{"time": 0, "value": "up"}]}})",
        R"({"name": "A", "scale": {"keys": [{"time": 0, "value": [1, 1, 1], "ease": "bounce"}]}})",
        R"({"name": "A", "rotation": {"keys": [{"time": 0, "value": [0, 0, 0]}, {"time": 1, "value": [0, 0, 0, 1]}]}})",
        R"({"name": "A", "rotation": {"keys": [{"time": 0, "value": [0, 0]}]}})",
    };
    for (const char* json : bad) {
        AnimationClip clip;
        std::string error;
        EXPECT_FALSE(AnimationClip::FromJson(Json::parse(json), clip, error)) << json;
        EXPECT_FALSE(error.empty());
    }
    // The entry taken from the list carries the name "A", so its absence can be checked by name.
    // It stands before the good clip, so loading must go on after a failure.
    Json data = {{"clips", Json::array({Json::parse(bad[3]), Json::parse(kOnce)})}};
    GameObject* other = GameObject::Create("Other");
    auto* a = other->AddComponent<Animation>();
    LoadContext ctx(*world.scenes().activeScene(), false);
    a->Read(data, ctx);
    EXPECT_EQ(a->GetState("A"), nullptr);
    ASSERT_NE(a->GetState("Move"), nullptr);
    EXPECT_FLOAT_EQ(a->GetState("Move")->length(), 0.5f);
    EXPECT_FALSE(a->Play("Missing"));
}

TEST_F(AnimationTest, DurationDefaultsToTheLastKeyAndKeysAreSorted) {
    // The keys are out of order on purpose: the last one listed is at 0.4 s, but the duration must
    // come from the latest time, 0.8 s.
    AnimationClip clip = Clip(R"({"name": "S", "position": {"keys": [{"time": 0.8, "value": [0, 8, 0]},
                                  {"time": 0, "value": [0, 0, 0]}, {"time": 0.4, "value": [0, 2, 0]}]}})");
    EXPECT_FLOAT_EQ(clip.duration, 0.8f);
    // Halfway between the keys at 0 and 0.4 s, y is 1; halfway between 2 at 0.4 s and 8 at 0.8 s
    // it is 5. Unsorted keys would give other neighbours.
    EXPECT_NEAR(clip.SamplePosition(0.2f).y, 1.0f, 1e-5f);
    EXPECT_NEAR(clip.SamplePosition(0.6f).y, 5.0f, 1e-5f);
    // Times outside the keys take the value of the nearest one.
    EXPECT_FLOAT_EQ(clip.SamplePosition(-1).y, 0.0f);
    EXPECT_FLOAT_EQ(clip.SamplePosition(5).y, 8.0f);
}
