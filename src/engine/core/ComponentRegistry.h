#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Component;

// Maps the "type" names of scene data to component factories.
class ComponentRegistry {
public:
    using Factory = std::function<std::unique_ptr<Component>()>;
    static bool Register(std::string type, Factory factory);
    static std::unique_ptr<Component> Create(std::string_view type);
    static bool Has(std::string_view type);
};

}  // namespace engine

// Registers a component class under its own name, inside a layer's registration function: each layer
// lists its types in one explicit call that main/ makes at start-up, so none depends on a static
// initialiser surviving the linker.
#define ENGINE_COMPONENT_TYPE(T) ::engine::ComponentRegistry::Register(#T, [] { return ::engine::Component::Make<T>(); })
