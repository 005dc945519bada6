#pragma once
// A list of subscribers called in the order they subscribed. Unsubscribing removes the last equal entry;
// a raise walks the list as it stood when the raise began, so a subscriber may unsubscribe itself or
// another while it runs and that takes effect from the next raise.
//
//   Notification<> Clicked;
//   Clicked.Subscribe(this, &GameOverController::OnRestart);
//   Clicked.Raise(sender, EventArgs{});
#include <cstring>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

struct EventArgs {};

template <typename Args = EventArgs>
class Notification {
public:
    using Handler = std::function<void(const void* sender, const Args& args)>;

    // A member function of a receiver; the pair is what Unsubscribe compares.
    template <typename R>
    void Subscribe(R* receiver, void (R::*method)(const void*, const Args&)) {
        entries_.push_back({receiver, KeyOf(method), [receiver, method](const void* s, const Args& a) {
                                (receiver->*method)(s, a);
                            }});
    }
    template <typename R>
    void Unsubscribe(R* receiver, void (R::*method)(const void*, const Args&)) {
        RemoveLast(receiver, KeyOf(method));
    }
    // A free handler under an explicit (receiver, tag) identity.
    void Subscribe(const void* receiver, int tag, Handler h) {
        Key k{};
        std::memcpy(k.bytes, &tag, sizeof tag);
        entries_.push_back({receiver, k, std::move(h)});
    }
    void Unsubscribe(const void* receiver, int tag) {
        Key k{};
        std::memcpy(k.bytes, &tag, sizeof tag);
        RemoveLast(receiver, k);
    }

    void Raise(const void* sender, const Args& args = Args{}) const {
        if (entries_.empty()) return;
        auto snapshot = entries_;
        for (auto& e : snapshot) e.handler(sender, args);
    }

    size_t count() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    void Clear() { entries_.clear(); }

private:
    struct Key {
        unsigned char bytes[2 * sizeof(void*)] = {};
        bool operator==(const Key& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
    };
    struct Entry {
        const void* receiver;
        Key key;
        Handler handler;
    };
    template <typename M>
    static Key KeyOf(M method) {
        static_assert(sizeof(M) <= sizeof(Key::bytes));
        Key k{};
        std::memcpy(k.bytes, &method, sizeof method);
        return k;
    }
    void RemoveLast(const void* receiver, const Key& key) {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it)
            if (it->receiver == receiver && it->key == key) {
                entries_.erase(std::next(it).base());
                return;
            }
    }
    std::vector<Entry> entries_;
};

}  // namespace engine
