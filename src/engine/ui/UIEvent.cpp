/*
 * Collects message bindings from panel data or code and sends them to game objects by name. A
 * binding read from data first aims at the widget's own object; a named target replaces it in a
 * deferred lookup.
 */
#include "engine/ui/UIEvent.h"

#include "engine/core/GameObject.h"
#include "engine/core/LoadContext.h"

namespace engine {

void UIEvent::Read(const Json& j, const char* field, LoadContext& ctx, GameObject& self) {
    FieldWatch::Touch(j, field);
    auto it = j.is_object() ? j.find(field) : j.end();
    if (it == j.end() || !it->is_array()) return;
    for (const auto& b : *it) {
        std::string message, path;
        if (!ReadField(b, "message", message)) continue;
        size_t index = bindings_.size();
        bindings_.push_back({Ref<GameObject>(&self), message});
        // The binding is found again by index because later additions can move the vector's
        // storage. This event must stay at its address, with its bindings in order, until the
        // lookup runs.
        if (ReadField(b, "target", path))
            ctx.Defer([this, index, path, &ctx] { bindings_[index].target.Reset(ctx.FindObject(path)); });
    }
}

void UIEvent::Add(GameObject* target, std::string message) { bindings_.push_back({Ref<GameObject>(target), std::move(message)}); }

void UIEvent::Invoke(const std::string& arg) const {
    // A handler may rebind or destroy things; run over the bindings as they were.
    auto bindings = bindings_;
    for (const auto& b : bindings)
        if (GameObject* t = b.target.get()) t->SendMessage(b.message, arg);
}

}  // namespace engine
