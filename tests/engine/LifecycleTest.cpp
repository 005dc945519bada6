/*
 * Pins down when components wake, start, update and are destroyed, and how objects are found,
 * messaged and moved under new parents. A Probe component writes each callback to the shared
 * g_log, and the tests compare that log, or counts taken from it, after stepping the world by
 * hand. The fixture empties the log and creates a scene before each test, so a test sees just its
 * own events. Objects come either from Make, which labels a Probe after it has woken, or from JSON
 * prefabs, where the label is read before Awake.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"
#include "engine/core/Prefab.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

using namespace engine;

namespace {
// Shared by all Probes, so the order of entries is the order of callbacks across objects. A test
// that cares about one phase clears it first.
std::vector<std::string> g_log;

// Records its callbacks under its label. The label is read at the moment of the call, so renaming
// a Probe changes its later entries but not those already logged.
struct Probe : Component {
    std::string label = "p";
    Probe* other = nullptr;
    bool spawnOnUpdate = false;
    void Awake() override { g_log.push_back(label + ".Awake"); }
    void Start() override { g_log.push_back(label + ".Start"); }
    void Update() override {
        g_log.push_back(label + ".Update");
        if (spawnOnUpdate) {
            // Cleared before spawning so that a Probe spawns once, not again in the following
            // frame.
            spawnOnUpdate = false;
            GameObject::Create("Spawned")->AddComponent<Probe>()->label = "s";
        }
    }
    void LateUpdate() override { g_log.push_back(label + ".Late"); }
    void OnDestroy() override { g_log.push_back(label + ".OnDestroy"); }
    // The other field is a path handed to the load context, which fills the pointer in later; the
    // pointer is not to be relied on inside Read.
    void Read(const Json& j, LoadContext& ctx) override {
        ReadField(j, "label", label);
        ctx.Ref(j, "other", other);
    }
};
// A test type of this executable's own, registered as it starts.
[[maybe_unused]] const bool kProbeRegistered = ENGINE_COMPONENT_TYPE(Probe);

class LifecycleTest : public ::testing::Test {
protected:
    void SetUp() override {
        g_log.clear();
        world.scenes().CreateScene("Test");
    }
    // AddComponent wakes the Probe before the label is assigned, so objects made here log p.Awake
    // and use their own label from Start onwards.
    static GameObject* Make(const std::string& name, const std::string& label) {
        GameObject* o = GameObject::Create(name);
        o->AddComponent<Probe>()->label = label;
        return o;
    }
    World world;
};

// The two references probe path resolution from opposite ends: a names a path starting with the
// root's own name, b uses the empty path.
const char* kTree = R"({"name":"A","tag":"Holder","components":[{"type":"Probe","label":"a","other":"A/B"}],
                        "children":[{"name":"B","components":[{"type":"Probe","label":"b","other":""}]}]})";
}  // namespace

TEST_F(LifecycleTest, PrefabWakesAfterItsReferencesResolve) {
    Prefab tree(Json::parse(kTree));
    // Inside a prefab, paths start below its root: "A/B" does not exist, "" is the root itself.
    GameObject* a = GameObject::Instantiate(tree);
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetComponent<Probe>()->other, nullptr);
    Probe* b = a->transform().Find("B")->gameObject().GetComponent<Probe>();
    EXPECT_EQ(b->other, a->GetComponent<Probe>());
    // Parent before child, and no Start yet, because the world has not been stepped.
    EXPECT_EQ(g_log, (std::vector<std::string>{"a.Awake", "b.Awake"}));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeFirstUpdateAndSpawnsWaitForNextFrame) {
    GameObject* o = Make("O", "o");
    o->GetComponent<Probe>()->spawnOnUpdate = true;
    world.Step(0.016f);
    world.Step(0.016f);
    // AddComponent wakes the component at once, before the caller sets its label.
    EXPECT_EQ(g_log, (std::vector<std::string>{"p.Awake", "o.Start", "o.Update", "p.Awake", "o.Late", "s.Start",
                                               "o.Update", "s.Update", "o.Late", "s.Late"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtEndOfFrameWithChildren) {
    GameObject* parent = Make("Parent", "parent");
    GameObject* child = Make("Child", "child");
    child->transform().SetParent(&parent->transform());
    world.Step(0.016f);
    g_log.clear();

    // Destroys its target from inside an Update and looks the child up straight afterwards, which
    // shows whether destruction is deferred. It sits on an object of its own, so it survives the
    // frame and its result can be read after the step.
    struct Killer : Component {
        GameObject* target = nullptr;
        bool sawTargetAfterDestroy = false;
        void Update() override {
            if (!target) return;
            GameObject::Destroy(target);
            sawTargetAfterDestroy = GameObject::Find("Child") != nullptr;
            // The target is gone once the frame ends, so the pointer is dropped to keep a later
            // Update from using it.
            target = nullptr;
        }
    };
    auto* killer = GameObject::Create("Killer")->AddComponent<Killer>();
    killer->target = parent;
    world.Step(0.016f);
    EXPECT_TRUE(killer->sawTargetAfterDestroy);
    EXPECT_EQ(GameObject::Find("Parent"), nullptr);
    EXPECT_EQ(GameObject::Find("Child"), nullptr);
    // The log is searched rather than compared whole, so the order in which parent and child are
    // destroyed is left open.
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "parent.OnDestroy"), g_log.end());
    EXPECT_NE(std::find(g_log.begin(), g_log.end(), "child.OnDestroy"), g_log.end());
}

TEST_F(LifecycleTest, RefForgetsADestroyedTarget) {
    Ref<Probe> ref(Make("Target", "t")->GetComponent<Probe>());
    EXPECT_TRUE(ref);
    GameObject::Destroy(GameObject::Find("Target"));
    // Destroy takes effect at the end of a frame, so the step is needed before the reference can
    // turn false.
    world.Step(0.016f);
    EXPECT_FALSE(ref);
}

TEST_F(LifecycleTest, FindSkipsInactiveObjectsAndInactiveObjectsWakeWhenActivated) {
    Prefab tree(Json::parse(R"({"name":"Off","active":false,"components":[{"type":"Probe","label":"off"}]})"));
    GameObject* off = GameObject::Instantiate(tree);
    // Instantiating an inactive prefab must not wake it. Awake comes with SetActive, without a
    // step in between.
    EXPECT_TRUE(g_log.empty());
    EXPECT_EQ(GameObject::Find("Off"), nullptr);
    off->SetActive(true);
    EXPECT_EQ(GameObject::Find("Off"), off);
    EXPECT_EQ(g_log, std::vector<std::string>{"off.Awake"});
}

TEST_F(LifecycleTest, FindByTagAndType) {
    // The prefab is a temporary that ends with this statement; the objects made from it live on in
    // the world.
    GameObject::Instantiate(Prefab(Json::parse(kTree)));
    EXPECT_EQ(GameObject::FindWithTag("Holder")->name(), "A");
    EXPECT_EQ(GameObject::FindObjectOfType<Probe>()->label, "a");
    // Both searches begin with the object itself: A finds its own Probe rather than B's, and B
    // finds its own rather than its parent's.
    EXPECT_EQ(GameObject::Find("A")->GetComponentInChildren<Probe>()->label, "a");
    EXPECT_EQ(GameObject::Find("B")->GetComponentInParent<Probe>()->label, "b");
}

TEST_F(LifecycleTest, SendMessageReachesEveryRegisteredHandler) {
    GameObject* o = Make("O", "o");
    std::vector<std::string> got;
    // Both Probes sit on one object and register the same message name. The prefixes 1 and 2 show
    // that neither registration replaces the other and that they are called in the order they were
    // added.
    o->GetComponent<Probe>()->RegisterMessage("CloseApplication", [&](const std::string& a) { got.push_back("1" + a); });
    o->AddComponent<Probe>()->RegisterMessage("CloseApplication", [&](const std::string& a) { got.push_back("2" + a); });
    EXPECT_TRUE(o->SendMessage("CloseApplication", "x"));
    EXPECT_FALSE(o->SendMessage("Unknown"));
    EXPECT_EQ(got, (std::vector<std::string>{"1x", "2x"}));
}

TEST_F(LifecycleTest, ReparentingKeepsWorldPlacement) {
    GameObject* parent = Make("P", "p");
    parent->transform().SetLocalPosition({1, 2, 3});
    parent->transform().SetLocalScale({2, 2, 2});
    GameObject* child = Make("C", "c");
    // SetParent is called without a second argument and keeps the world position. The local x
    // becomes (3 - 1) / 2 = 1: the parent's offset is taken off, then its scale divided out.
    child->transform().SetPosition({3, 2, 3});
    child->transform().SetParent(&parent->transform());
    EXPECT_FLOAT_EQ(child->transform().localPosition().x, 1.0f);
    EXPECT_FLOAT_EQ(child->transform().position().x, 3.0f);
    child->transform().SetAsFirstSibling();
    EXPECT_EQ(child->transform().GetSiblingIndex(), 0);
}

// Placements are remembered between reads; every kind of change up the chain must show at once.
TEST_F(LifecycleTest, WorldPlacementFollowsEveryChangeAboveIt) {
    GameObject* top = Make("Top", "t");
    GameObject* mid = Make("Mid", "m");
    GameObject* other = Make("Other", "o");
    GameObject* leaf = Make("Leaf", "l");
    // Passing false keeps the local values instead of the world placement, so the numbers below
    // follow from the local positions alone.
    mid->transform().SetParent(&top->transform(), false);
    leaf->transform().SetParent(&mid->transform(), false);
    leaf->transform().SetLocalPosition({1, 0, 0});
    other->transform().SetLocalPosition({0, 5, 0});
    struct Step {
        const char* what;
        std::function<void()> change;
        Vec3 leafWorld;
    };
    // The steps build on each other, so their order matters. After the first, the leaf is at 10 +
    // 1 = 11. A quarter turn about y carries its (1, 0, 0) to (0, 0, -1), and tripling mid gives
    // (0, 0, -3), both added to top's 10. Under other, the turn no longer applies but the scale
    // does: (3, 0, 0) plus (0, 5, 0).
    const Step steps[] = {
        {"top moves", [&] { top->transform().SetLocalPosition({10, 0, 0}); }, {11, 0, 0}},
        {"top turns", [&] { top->transform().SetLocalRotation(Quat::Euler({0, 90, 0})); }, {10, 0, -1}},
        {"mid grows", [&] { mid->transform().SetLocalScale({3, 3, 3}); }, {10, 0, -3}},
        {"mid moves under another parent", [&] { mid->transform().SetParent(&other->transform(), false); }, {3, 5, 0}},
        {"leaf moves in world terms", [&] { leaf->transform().SetPosition({0, 0, 0}); }, {0, 0, 0}},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        (void)leaf->transform().position();  // read before the change, so a stale copy would exist
        s.change();
        Vec3 p = leaf->transform().position();
        EXPECT_NEAR(p.x, s.leafWorld.x, 1e-4f);
        EXPECT_NEAR(p.y, s.leafWorld.y, 1e-4f);
        EXPECT_NEAR(p.z, s.leafWorld.z, 1e-4f);
        // The inverse is checked too: taking the world point back through mid must give the leaf's
        // local position, so a stale inverse would show even when the forward result is right.
        Vec3 back = mid->transform().InverseTransformPoint(p);
        Vec3 local = leaf->transform().localPosition();
        EXPECT_NEAR(back.x, local.x, 1e-4f);
        EXPECT_NEAR(back.z, local.z, 1e-4f);
    }
}

// The world gathers who is updated only after something changed; each kind of change must count.
TEST_F(LifecycleTest, UpdatesFollowEnablingActivatingAndAddingAfterQuietFrames) {
    GameObject* a = Make("A", "a");
    Probe* probe = a->GetComponent<Probe>();
    // Counts the a.Update entries of the given number of frames alone, since the log is cleared
    // first. Other Probes in the scene have other labels and do not count.
    auto updatesIn = [&](int frames) {
        g_log.clear();
        for (int i = 0; i < frames; ++i) world.Step(0.02f);
        return std::count(g_log.begin(), g_log.end(), "a.Update");
    };
    probe->SetEnabled(false);
    EXPECT_EQ(updatesIn(3), 0);
    probe->SetEnabled(true);
    EXPECT_EQ(updatesIn(2), 2);
    GameObject* parent = Make("Parent", "p");
    a->transform().SetParent(&parent->transform());
    // Runs for its quiet frames, with the count ignored: the world settles after the reparenting,
    // so the deactivation below has to be noticed by itself.
    updatesIn(2);
    parent->SetActive(false);
    EXPECT_EQ(updatesIn(2), 0);
    parent->SetActive(true);
    EXPECT_EQ(updatesIn(2), 2);
    // The second Probe gets the same label on purpose: two Probes over two frames make 4 entries.
    a->AddComponent<Probe>()->label = "a";
    EXPECT_EQ(updatesIn(2), 4);
}

TEST_F(LifecycleTest, AComponentAddedDuringAwakeWakesOnce) {
    struct Adder : Component {
        // Adds a component to an object that is still waking its components. Both AddComponent and
        // the running wake-up could call the new Probe's Awake, and the test demands exactly one
        // call.
        void Awake() override { gameObject().AddComponent<Probe>()->label = "added"; }
    };
    ComponentRegistry::Register("Adder", [] { return std::make_unique<Adder>(); });
    GameObject::Instantiate(Prefab(Json::parse(R"({"name":"A","components":[{"type":"Adder"}]})")));
    // The entry reads p.Awake because the label added is assigned after AddComponent has returned.
    EXPECT_EQ(std::count(g_log.begin(), g_log.end(), "p.Awake"), 1);
}
