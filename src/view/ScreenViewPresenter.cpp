/*
 * Binds a screen's widgets from panel data and shows or hides them with the screen. Read fills the
 * slot table and defers the lookups to the load context; Show later walks the same table and skips
 * slots without a presenter. Start sets the first visibility, so the lookups must have run by then
 * for the widgets to follow it.
 */
#include "view/ScreenViewPresenter.h"

#include <deque>

namespace pellark {

void ScreenViewPresenter::Start() {
    if (onStart_ == OnStart::Hide) Show(false);
    else if (onStart_ == OnStart::Show) Show(true);
}

void ScreenViewPresenter::Read(const engine::Json& j, engine::LoadContext& ctx) {
    // The deferred lookups keep references to the elements of this vector, so it must not be
    // changed or refilled until they have run.
    widgets_ = Widgets();
    for (const WidgetSlot& slot : widgets_) Bind(j, ctx, slot);
    // After every binding above has resolved: the references run in the order they were deferred.
    ctx.Defer([this, &ctx] {
        for (const WidgetSlot& slot : widgets_)
            if (slot.required() && !slot.bound())
                ctx.Warn(&gameObject(), "the panel has no widget \"", slot.name(), "\"");
    });
}

void ScreenViewPresenter::Bind(const engine::Json& j, engine::LoadContext& ctx, const WidgetSlot& slot) {
    // A field that is present decides alone: if its path cannot be read or leads nowhere, the
    // search by name is not tried.
    if (j.is_object() && j.contains(slot.name())) {
        std::string path;
        if (!engine::ReadField(j, slot.name(), path)) return;
        ctx.Defer([this, &ctx, &slot, path] {
            engine::GameObject* o = ctx.FindObject(path);
            slot.Assign(o);
            if (!o) ctx.Warn(&gameObject(), "field \"", slot.name(), "\" names \"", path, "\", which is not there");
        });
        return;
    }
    ctx.Defer([this, &slot] { slot.Assign(FindBelow(gameObject(), slot.name())); });
}

void ScreenViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    for (const WidgetSlot& slot : widgets_) {
        ViewPresenter* w = slot.presenter();
        if (!w) continue;
        // Hidden widgets are hidden on Show(true) as well, so a controller that wants one visible
        // shows it after the screen.
        if (slot.show() == WidgetShow::WithScreen) w->Show(show);
        else if (slot.show() == WidgetShow::Hidden) w->Show(false);
    }
}

engine::GameObject* ScreenViewPresenter::FindBelow(engine::GameObject& root, const std::string& name) {
    // Starts with the children, so a panel that bears the widget's name does not match itself.
    std::deque<engine::Transform*> queue(root.transform().children().begin(), root.transform().children().end());
    while (!queue.empty()) {
        engine::Transform* t = queue.front();
        queue.pop_front();
        if (t->gameObject().name() == name) return &t->gameObject();
        for (engine::Transform* c : t->children()) queue.push_back(c);
    }
    return nullptr;
}

}  // namespace pellark
