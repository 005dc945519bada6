#pragma once
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Ref.h"

namespace engine {

class GameObject;
class LoadContext;

// The named messages a widget sends when it fires, bound in panel data:
//   "onClick": [{"message": "OnButtonClicked"}, {"target": "Buttons/Restart", "message": "Reset"}]
// A binding without "target" goes to the widget's own object; a target is an object path of the panel.
class UIEvent {
public:
    void Read(const Json& j, const char* field, LoadContext& ctx, GameObject& self);
    void Add(GameObject* target, std::string message);
    // Sends every bound message with `arg`; targets destroyed since are skipped.
    void Invoke(const std::string& arg = {}) const;
    size_t count() const { return bindings_.size(); }

private:
    struct Binding {
        Ref<GameObject> target;
        std::string message;
    };
    std::vector<Binding> bindings_;
};

}  // namespace engine
