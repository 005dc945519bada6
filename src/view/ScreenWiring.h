#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Notification.h"
#include "view/ButtonViewPresenter.h"
#include "view/ScrollBarViewPresenter.h"
#include "view/ToggleViewPresenter.h"

namespace pellark {

// The subscriptions a screen controller makes when its panel is loaded, remembered so that one call
// takes them all back. Absent (optional) widgets are skipped; a source destroyed in the meantime is
// skipped when disconnecting.
//
//   _wiring.Connect(p->RestartButton, this, &GameOverController::Restart);
//   _wiring.Connect(*AdInterstitial::instance, AdInterstitial::instance->VideoRewarded, this, &GameOverController::OnVideoRewarded);
//   ...
//   _wiring.DisconnectAll();
class ScreenWiring {
public:
    template <typename R>
    void Connect(ButtonViewPresenter* button, R* receiver, void (R::*method)(const void*, const engine::EventArgs&)) {
        if (button) Connect(*button, button->Clicked, receiver, method);
    }
    template <typename R>
    void Connect(ToggleViewPresenter* toggle, R* receiver, void (R::*method)(const void*, const engine::EventArgs&)) {
        if (toggle) Connect(*toggle, toggle->ValueChanged, receiver, method);
    }
    template <typename R>
    void Connect(ScrollBarViewPresenter* bar, R* receiver, void (R::*method)(const void*, const FloatEventArgs&)) {
        if (bar) Connect(*bar, bar->ValueChanged, receiver, method);
    }
    // Any notification owned by `source`.
    template <typename Args, typename R>
    void Connect(const engine::Component& source, engine::Notification<Args>& n, R* receiver,
                 void (R::*method)(const void*, const Args&)) {
        n.Subscribe(receiver, method);
        auto* np = &n;
        links_.push_back({source.LifeToken(), [np, receiver, method] { np->Unsubscribe(receiver, method); }});
    }

    // Unsubscribes everything connected, the latest first.
    void DisconnectAll();
    size_t count() const { return links_.size(); }

private:
    struct Link {
        std::weak_ptr<void> sourceAlive;
        std::function<void()> disconnect;
    };
    std::vector<Link> links_;
};

}  // namespace pellark
