/*
 * Checks the order in which a notification calls its subscribers and what happens when they
 * unsubscribe, even in the middle of a raise. An entry is known by its object together with a
 * method or a number, and the same pair may be subscribed more than once.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Notification.h"

using engine::EventArgs;
using engine::Notification;

namespace {
struct Listener {
    std::vector<std::string>* log;
    std::string name;
    Notification<>* source = nullptr;
    Listener* victim = nullptr;
    void OnRaised(const void*, const EventArgs&) {
        log->push_back(name);
        // Needs source to be set whenever victim is. In later raises the victim is already gone,
        // and unsubscribing it again does nothing.
        if (victim) source->Unsubscribe(victim, &Listener::OnRaised);
    }
    void SelfRemoving(const void*, const EventArgs&) {
        log->push_back(name + "!");
        source->Unsubscribe(this, &Listener::SelfRemoving);
    }
};
}  // namespace

TEST(Notification, CallsInSubscriptionOrderAndTwiceWhenSubscribedTwice) {
    std::vector<std::string> log;
    Notification<> n;
    Listener a{&log, "a"}, b{&log, "b"};
    n.Subscribe(&a, &Listener::OnRaised);
    n.Subscribe(&b, &Listener::OnRaised);
    n.Subscribe(&a, &Listener::OnRaised);
    n.Raise(nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b", "a"}));
}

TEST(Notification, UnsubscribeRemovesOnlyTheLastEqualEntry) {
    std::vector<std::string> log;
    Notification<> n;
    Listener a{&log, "a"}, b{&log, "b"};
    n.Subscribe(&a, &Listener::OnRaised);
    n.Subscribe(&b, &Listener::OnRaised);
    n.Subscribe(&a, &Listener::OnRaised);
    n.Unsubscribe(&a, &Listener::OnRaised);
    n.Unsubscribe(&a, &Listener::SelfRemoving);  // not subscribed: nothing changes
    n.Raise(nullptr);
    // Removing the first of the two equal entries would have left "b", "a".
    EXPECT_EQ(log, (std::vector<std::string>{"a", "b"}));
}

TEST(Notification, ChangesDuringARaiseTakeEffectFromTheNextOne) {
    std::vector<std::string> log;
    Notification<> n;
    Listener first{&log, "first"}, later{&log, "later"}, self{&log, "self"};
    first.source = &n;
    first.victim = &later;
    self.source = &n;
    n.Subscribe(&first, &Listener::OnRaised);
    n.Subscribe(&self, &Listener::SelfRemoving);
    n.Subscribe(&later, &Listener::OnRaised);
    n.Raise(nullptr);
    // The raise works through the subscribers it began with, so "later" is called although "first"
    // has just removed it.
    EXPECT_EQ(log, (std::vector<std::string>{"first", "self!", "later"}));
    log.clear();
    n.Raise(nullptr);
    EXPECT_EQ(log, std::vector<std::string>{"first"});
}

TEST(Notification, CarriesSenderAndArguments) {
    struct FloatArgs : EventArgs {
        float Value = 0;
    };
    Notification<FloatArgs> n;
    const void* seen = nullptr;
    float value = 0;
    int tag = 7;
    // A lambda cannot be compared with another, so the pair of address and number stands for it,
    // and Unsubscribe below must name the same pair.
    n.Subscribe(&tag, 1, [&](const void* sender, const FloatArgs& a) {
        seen = sender;
        value = a.Value;
    });
    FloatArgs args;
    args.Value = 0.25f;
    n.Raise(&tag, args);
    EXPECT_EQ(seen, &tag);
    EXPECT_FLOAT_EQ(value, 0.25f);
    n.Unsubscribe(&tag, 1);
    EXPECT_TRUE(n.empty());
}
