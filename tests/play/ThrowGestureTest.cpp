/*
 * Checks the way from a finger on the screen to a throw, in its separate stages and without a
 * scene. InputFeed turns finger events into swipes and hands them to the table's controls, here a
 * recorder. ThrowGesture measures a swipe in world units through a screen mapping and makes it a
 * throw or a push, and ThrowAssist may pull a throw towards a reference throw. The tables hold
 * hand-worked inputs and results, so a change to the tuning values or to a formula means working
 * them out again.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/RandomStream.h"
#include "play/InputFeed.h"
#include "play/PadGestures.h"
#include "play/ThrowAssist.h"
#include "play/ThrowGesture.h"

namespace pellark {
namespace {

using engine::Vec2;
using engine::Vec3;

// A camera that maps 100 pixels to one world unit at every depth, and counts what it converts.
struct FlatCamera {
    // Lets a test prove that a swipe's ends are converted once and then reused.
    int conversions = 0;
    ScreenMapping Mapping(float guiScale = 1, float swipeScale = 1) {
        ScreenMapping m;
        // The function keeps a pointer to this camera, so the camera must outlive any gesture that
        // uses the mapping. The tests declare the camera first for that reason.
        m.toWorld = [this](Vec2 p, float depth) {
            ++conversions;
            return Vec3{p.x / 100, p.y / 100, depth};
        };
        m.aimDepth = 5;
        m.guiScale = guiScale;
        m.swipeScale = swipeScale;
        return m;
    }
};

// Phone and tablet limits differ clearly, 4 against 8 for length and 0.5 against 0.9 for time, so
// a result worked with the wrong pair does not match.
ThrowTuning Tuning() {
    ThrowTuning t;
    t.xSensitivity = 0.25f;
    t.ballStartSensitivity = 0.9f;
    t.swipeMinLength = 0.5f;
    t.swipeMaxLength = 4;
    t.ipadSwipeMaxLength = 8;
    t.swipeMinTime = 0.1f;
    t.swipeMaxTime = 0.5f;
    t.ipadSwipeMaxTime = 0.9f;
    t.swipeLengthFactor = 0.75f;
    return t;
}

// Worked by hand with the tuning above and the rack's factor 4: strength = (length credit × 0.75 +
// speed credit × 0.25) × 4 × (sensitivity × 0.5 + 0.6); direction = sideways world travel × 0.25.
struct ThrowCase {
    // Swipes are given as begin and end in pixels and a duration in seconds. The length credit is
    // the length over the longest length, held to 1. The speed credit is (longest time - time) /
    // (longest time - shortest time), not below 0 but free to pass 1: 0.05 s gives 0.45 / 0.4 =
    // 1.125.
    const char* name;
    Swipe swipe;
    float guiScale, sensitivity;
    bool throws;
    float sideways, strength;
    // Multiplies the swipe's world travel before it is measured. It comes last so that rows at the
    // reference scale can leave it out.
    float swipeScale = 1;
};
// The first row: 200 pixels are 2 units, half of 4, and 1 s earns no speed credit, so 0.5 × 0.75 ×
// 4 × 0.85 = 1.275. The tablet row doubles its travel to (0.8, 4), about 4.079 long; over 8 that
// is 0.51, and 0.4 / 0.8 gives a speed credit of 0.5, for 1.72525. The minimum length is held
// against the rise and must be exceeded, so 50 pixels, exactly 0.5, throw nothing.
const ThrowCase kThrows[] = {
    {"slow and straight: length credit only", {{100, 0}, {100, 200}, 1.0f}, 1, 0.5f, true, 0, 1.275f},
    {"quicker than the shortest time: speed credit above 1", {{100, 0}, {100, 200}, 0.05f}, 1, 0.0f, true, 0,
     1.575f},
    {"across and up, highest sensitivity", {{100, 0}, {300, 200}, 0.3f}, 1, 1.0f, true, 0.5f, 2.88345f},
    {"longer than full length credit is held to it", {{100, 0}, {100, 900}, 0.5f}, 1, 0.5f, true, 0, 2.55f},
    {"phone limits", {{100, 0}, {140, 200}, 0.5f}, 1, 0.5f, true, 0.1f, 1.30025f},
    {"tablet: scaled up, with its own limits", {{100, 0}, {140, 200}, 0.5f}, 2, 0.5f, true, 0.2f, 1.72525f, 2},
    {"a screen showing twice the world: measured as the reference screen would", {{100, 0}, {180, 400}, 0.5f}, 1,
     0.5f, true, 0.1f, 1.30025f, 0.5f},
    {"the tablet's GUI scale alone no longer lengthens a swipe", {{100, 0}, {140, 200}, 0.5f}, 2, 0.5f, true, 0.1f,
     1.07512f},
    {"a rise of exactly the minimum throws nothing", {{100, 0}, {100, 50}, 0.2f}, 1, 0.5f, false, 0, 0},
    {"sideways only throws nothing", {{100, 100}, {300, 100}, 0.2f}, 1, 0.5f, false, 0, 0},
    {"down throws nothing", {{100, 300}, {100, 100}, 0.2f}, 1, 0.5f, false, 0, 0},
};

TEST(ThrowGesture, SwipesUpThrowWithDirectionFromTravelAndStrengthFromLengthAndSpeed) {
    for (const ThrowCase& c : kThrows) {
        SCOPED_TRACE(c.name);
        FlatCamera camera;
        ThrowGesture gesture(Tuning(), camera.Mapping(c.guiScale, c.swipeScale), c.sensitivity, 4);
        std::optional<SwipeThrow> t = gesture.Throw(gesture.Measure(c.swipe), -0.1f);
        // Stops here on a mismatch, so the values below are read from a throw that exists. Rows
        // without a throw have nothing further to compare.
        ASSERT_EQ(t.has_value(), c.throws);
        if (!t) continue;
        EXPECT_FLOAT_EQ(t->start, -0.1f) << "the readied start is the throw's start";
        EXPECT_NEAR(t->sideways, c.sideways, 1e-5f);
        EXPECT_NEAR(t->strength, c.strength, 1e-4f);
    }
}

TEST(ThrowGesture, SwipeDownPushesBackWithTheCubeOfItsSidewaysTravel) {
    FlatCamera camera;
    // The sensitivity is 1 on purpose: were it applied to the push, the strength would grow by a
    // factor of 1.1 and the check would fail.
    ThrowGesture gesture(Tuning(), camera.Mapping(), 1.0f, 4);
    // (2, 3) to (3, 1): length √5 of 4, no speed credit; strength 0.559 × 0.75 × 4, not scaled by the
    // player's sensitivity.
    ThrowGesture::Ends ends = gesture.Measure({{200, 300}, {300, 100}, 1.0f});
    EXPECT_FALSE(gesture.Throw(ends, 0));
    std::optional<Vec3> push = gesture.Push(ends);
    ASSERT_TRUE(push);
    // The strength of 1.67705 times 0.85 gives about 1.4255 along z. The swipe travels one unit
    // sideways, whose cube is 1, so x is a quarter of that, about 0.3564.
    EXPECT_NEAR(push->z, 0.85f * 1.67705f, 1e-4f);
    EXPECT_NEAR(push->x, 0.85f * 1.67705f * 0.25f, 1e-4f);
    EXPECT_FLOAT_EQ(push->y, 0);
    // Counted before the next Measure adds two more. Throw and Push both work on the measured ends
    // and convert nothing themselves.
    EXPECT_EQ(camera.conversions, 2) << "each end of the swipe is converted once";
    EXPECT_FALSE(gesture.Push(gesture.Measure({{200, 100}, {300, 100}, 1.0f}))) << "level is no push";
}

TEST(ThrowGesture, TouchingReadiesTheStartUnderTheFingerAndTabletsTakeTheirLimits) {
    FlatCamera camera;
    ThrowGesture phone(Tuning(), camera.Mapping(1), 0.5f, 4);
    // 50 pixels are 0.5 units, times the start sensitivity of 0.9 makes 0.45.
    EXPECT_FLOAT_EQ(phone.Aim({50, 700}), 0.45f);
    EXPECT_FLOAT_EQ(phone.swipeMaxLengthCorrect(), 4);
    EXPECT_FLOAT_EQ(phone.swipeMaxTimeCorrect(), 0.5f);
    // The GUI scale picks the limits: 1 takes the phone's, 1.5 the tablet's.
    ThrowGesture tablet(Tuning(), camera.Mapping(1.5f), 0.5f, 4);
    EXPECT_FLOAT_EQ(tablet.swipeMaxLengthCorrect(), 8);
    EXPECT_FLOAT_EQ(tablet.swipeMaxTimeCorrect(), 0.9f);
}

// The pull towards the four reference throws, with its strict windows.
struct AssistCase {
    const char* name;
    // The throw before the assist as start, direction and strength, then the share r of the way it
    // is pulled: 0 would leave it alone and 1 puts it on the reference throw.
    float start, x, p, r;
    bool applied;
    float newStart, newX, newP;
};
// Each value moves by r of its distance to the reference. At half pull a start of -0.12 goes to
// -0.105 on its way to -0.09, and a strength of 0.70 to 0.71 on its way to 0.72. Strengths of
// exactly 0.68 and 0.76 are outside the window, as is a direction of 0.045 from the side. A start
// of -0.067 already counts as the middle and is pulled to 0.
const AssistCase kAssist[] = {
    {"right side, full pull", -0.12f, 0.08f, 0.70f, 1.0f, true, -0.09f, 0.067f, 0.72f},
    {"right side, half pull", -0.12f, 0.08f, 0.70f, 0.5f, true, -0.105f, 0.0735f, 0.71f},
    {"left side", 0.1f, -0.08f, 0.74f, 1.0f, true, 0.09f, -0.067f, 0.72f},
    {"middle, to the left", 0.04f, -0.04f, 0.70f, 0.5f, true, 0.02f, -0.045f, 0.71f},
    {"middle, to the right", 0.0f, 0.03f, 0.75f, 1.0f, true, 0.0f, 0.05f, 0.72f},
    {"middle, straight", 0.0f, 0.0f, 0.72f, 1.0f, false, 0, 0, 0},
    {"right side aimed the wrong way", -0.12f, -0.08f, 0.70f, 1.0f, false, 0, 0, 0},
    {"too weak, at the edge", -0.12f, 0.08f, 0.68f, 1.0f, false, 0, 0, 0},
    {"too strong, at the edge", -0.12f, 0.08f, 0.76f, 1.0f, false, 0, 0, 0},
    {"direction at the edge", -0.12f, 0.045f, 0.70f, 1.0f, false, 0, 0, 0},
    {"start at the edge of the middle", -0.067f, 0.04f, 0.70f, 1.0f, true, 0.0f, 0.05f, 0.72f},
};

TEST(ThrowAssist, PullsNearMissesTowardsTheReferenceThrows) {
    for (const AssistCase& c : kAssist) {
        SCOPED_TRACE(c.name);
        std::optional<SwipeThrow> a = ThrowAssist::Apply({c.start, c.x, c.p}, c.r);
        ASSERT_EQ(a.has_value(), c.applied);
        if (!a) continue;
        EXPECT_NEAR(a->start, c.newStart, 1e-5f);
        EXPECT_NEAR(a->sideways, c.newX, 1e-5f);
        EXPECT_NEAR(a->strength, c.newP, 1e-5f);
    }
}

TEST(ThrowAssist, PullIsDrawnWithinItsRanges) {
    // The fixed seed makes the draws repeat from run to run, so the share checked below does not
    // vary by chance.
    engine::RandomStream dice(7);
    int nearlyFull = 0;
    for (int i = 0; i < 2000; ++i) {
        float r = ThrowAssist::DrawPull(dice);
        ASSERT_GE(r, 0.1f);
        ASSERT_LE(r, 1.0f);
        if (r >= 0.95f) ++nearlyFull;
    }
    // A fifth of the throws nearly all the way, and the wide range's own share of [0.95, 1].
    EXPECT_NEAR(nearlyFull / 2000.0, 0.2 + 0.8 * 0.05 / 0.9, 0.03);
}

// What the feed asked of the table, in order.
struct Recorder : ThrowControls {
    // Each kind of call has its own list, so tests can check order and number within a kind but
    // not between kinds.
    std::vector<Vec2> readied;
    std::vector<Swipe> released;
    std::vector<SwipeThrow> direct;
    std::vector<float> tilts;
    bool tiltOn = false;
    void Ready(Vec2 p) override { readied.push_back(p); }
    void Release(const Swipe& s) override { released.push_back(s); }
    void ThrowDirectly(float start, float sideways, float strength) override {
        direct.push_back({start, sideways, strength});
    }
    void Tilt(float t) override { tilts.push_back(t); }
    bool TiltEnabled() const override { return tiltOn; }
};

TEST(InputFeed, OnlyTheFingerThatStartedASwipeEndsIt) {
    Recorder table;
    InputFeed feed(table);
    feed.Up({5, 5}, 0, 1.0f);
    EXPECT_TRUE(table.released.empty()) << "a finger lifted with no swipe under way does nothing";
    feed.Down({10, 20}, 3, 1.0f);
    // A second Down of the same finger moves both the beginning and the clock: the swipe then runs
    // from (12, 22) at 1.5 s, and lifting at 1.75 s makes it 0.25 s long. Both touches ready a
    // ball.
    feed.Down({12, 22}, 3, 1.5f);  // resting in the bottom strip restarts the swipe
    // Another finger's lift must leave the swipe open, otherwise finger 3 would have nothing left
    // to end.
    feed.Up({40, 300}, 4, 1.7f);
    EXPECT_TRUE(table.released.empty());
    EXPECT_TRUE(feed.Swiping());
    feed.Up({40, 300}, 3, 1.75f);
    ASSERT_EQ(table.released.size(), 1u);
    EXPECT_EQ(table.released[0].begin, (Vec2{12, 22}));
    EXPECT_EQ(table.released[0].end, (Vec2{40, 300}));
    EXPECT_FLOAT_EQ(table.released[0].seconds, 0.25f);
    EXPECT_EQ(table.readied.size(), 2u);
    EXPECT_FALSE(feed.Swiping());
    feed.Up({40, 300}, 3, 2.0f);
    EXPECT_EQ(table.released.size(), 1u) << "the swipe ended once";
}

TEST(InputFeed, SwipeUnderWayFollowsItsFingerSeenThisFrame) {
    Recorder table;
    InputFeed feed(table);
    EXPECT_FALSE(feed.SwipeUnderWay(1));
    // Down opens the swipe, but its current end is known once Held reports the same finger; a
    // report from finger 1 does not count.
    feed.Down({10, 20}, 0, 1.0f);
    EXPECT_FALSE(feed.SwipeUnderWay(1.0f)) << "not until the finger is seen";
    feed.Held({10, 200}, 1);
    EXPECT_FALSE(feed.SwipeUnderWay(1.0f)) << "another finger";
    feed.Held({10, 200}, 0);
    std::optional<Swipe> s = feed.SwipeUnderWay(1.25f);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->end, (Vec2{10, 200}));
    EXPECT_FLOAT_EQ(s->seconds, 0.25f);
    // Poll begins a new frame and forgets which fingers were seen. With no source to report the
    // finger again there is nothing to show, yet the swipe itself stays open until its finger
    // lifts.
    feed.Poll();
    EXPECT_FALSE(feed.SwipeUnderWay(1.3f)) << "a finger not seen this frame is not shown";
    EXPECT_TRUE(feed.Swiping());
}

TEST(InputFeed, SourcesReportInTheOrderAdded) {
    Recorder table;
    InputFeed feed(table);
    // The feed takes ownership of the source and returns a reference, which the test uses to queue
    // gestures while the feed lives.
    PadGestures& pad = feed.Add(std::make_unique<PadGestures>());
    pad.Queue({{100, 50}, 99});
    // The first gesture just touches; this one touches again with the same finger 99 and then
    // lifts at (100, 600) after 0.2 s. One Poll carries out both, giving two readied starts but a
    // single release.
    pad.Queue({{100, 50}, 99, true, {100, 600}, 0.2f});
    feed.Poll();
    ASSERT_EQ(table.readied.size(), 2u);
    ASSERT_EQ(table.released.size(), 1u);
    EXPECT_EQ(table.released[0].end, (Vec2{100, 600}));
    EXPECT_NEAR(table.released[0].seconds, 0.2f, 1e-6f);
    feed.Poll();
    EXPECT_EQ(table.released.size(), 1u) << "a queued gesture is carried out once";
}

// A finger that came down on a button belongs to the screens until it lifts; the others go on.
TEST(InputFeed, AClaimedFingerNeverReachesTheThrow) {
    Recorder table;
    InputFeed feed(table);
    // The claim comes before the touch is reported, so the Down and Held that follow are dropped
    // instead of opening a swipe.
    feed.Claim(0);
    feed.Down({600, 900}, 0, 1.0f);
    feed.Held({600, 900}, 0);
    EXPECT_TRUE(table.readied.empty()) << "no ball readied under the button";
    EXPECT_FALSE(feed.Swiping());
    feed.Down({300, 40}, 1, 1.0f);
    feed.Up({300, 500}, 1, 1.2f);
    EXPECT_EQ(table.released.size(), 1u) << "another finger still throws";
    // The lift of a claimed finger still has to reach the feed: it releases no swipe but ends the
    // claim, without which the finger's next touch would be dropped too.
    feed.Up({600, 900}, 0, 1.5f);
    EXPECT_EQ(table.released.size(), 1u);
    EXPECT_FALSE(feed.Claimed(0)) << "lifting ends the claim";
    feed.Down({320, 40}, 0, 2.0f);
    // One start came from finger 1 and one from finger 0's new touch; the claimed touch added
    // none.
    EXPECT_EQ(table.readied.size(), 2u) << "its next touch is the table's again";

    // A screen coming over a swipe under way takes it: it ends there and throws nothing.
    feed.Claim(0);
    EXPECT_FALSE(feed.Swiping());
    // The swipe was already dropped by the claim, so this lift finds nothing to release and the
    // count stays at finger 1's single throw.
    feed.Up({320, 600}, 0, 2.3f);
    EXPECT_EQ(table.released.size(), 1u);
}

}  // namespace
}  // namespace pellark
