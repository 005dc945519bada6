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

// Registers a component class under its own name; put it once in the class's .cpp file.
#define ENGINE_REGISTER_COMPONENT(T)                                                             \
    [[maybe_unused]] static const bool engine_registered_##T =                                   \
        ::engine::ComponentRegistry::Register(#T, [] { return ::engine::Component::Make<T>(); })
