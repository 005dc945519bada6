#pragma once
#include <functional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"

namespace pellark {

class ViewPresenter;

// How a screen's Show treats one of its widgets.
enum class WidgetShow {
    WithScreen,  // shown and hidden with the screen
    Hidden,      // hidden whenever the screen is shown or hidden; its controller shows it when due
    Own,         // left alone: the presenter's own Show or its controller handles it
};

// One line of a screen presenter's widget table: the field it fills, the object that fills it, and
// how showing the screen treats it. The table is the one place a widget is declared for both.
class WidgetSlot {
public:
    template <typename T>
    WidgetSlot(const char* name, T*& field, WidgetShow show = WidgetShow::WithScreen, bool required = true)
        : name_(name), show_(show), required_(required) {
        assign_ = [&field](engine::GameObject* o) { field = o ? Pick<T>(*o) : nullptr; };
        bound_ = [&field] { return field != nullptr; };
        if constexpr (std::is_base_of_v<ViewPresenter, T>)
            get_ = [&field]() -> ViewPresenter* { return field; };
        else
            get_ = [] { return static_cast<ViewPresenter*>(nullptr); };
    }

    const char* name() const { return name_; }
    WidgetShow show() const { return show_; }
    bool required() const { return required_; }
    void Assign(engine::GameObject* o) const { assign_(o); }
    bool bound() const { return bound_(); }
    ViewPresenter* presenter() const { return get_(); }

private:
    template <typename T>
    static T* Pick(engine::GameObject& o) {
        if constexpr (std::is_same_v<T, engine::GameObject>) return &o;
        else if constexpr (std::is_same_v<T, engine::Transform>) return &o.transform();
        else return o.GetComponent<T>();
    }

    const char* name_;
    WidgetShow show_;
    bool required_;
    std::function<void(engine::GameObject*)> assign_;
    std::function<bool()> bound_;
    std::function<ViewPresenter*()> get_;
};

}  // namespace pellark

// A table line named after its field: PELLARK_WIDGET(ResumeButton), PELLARK_WIDGET(Title, WidgetShow::Hidden).
#define PELLARK_WIDGET(field, ...) ::pellark::WidgetSlot(#field, field __VA_OPT__(, ) __VA_ARGS__)
