/*
 * Keeps one table of factories by type name, filled by Register and read by Create, which gives
 * null for an unknown name.
 */
#include "engine/core/ComponentRegistry.h"

#include <map>

#include "engine/core/Component.h"

namespace engine {
namespace {
std::map<std::string, ComponentRegistry::Factory, std::less<>>& Factories() {
    // Built on first use, so registrations from static initialisers work in any order.
    static std::map<std::string, ComponentRegistry::Factory, std::less<>> f;
    return f;
}
}  // namespace

bool ComponentRegistry::Register(std::string type, Factory factory) {
    // A repeated name replaces the earlier factory.
    Factories()[std::move(type)] = std::move(factory);
    return true;
}

std::unique_ptr<Component> ComponentRegistry::Create(std::string_view type) {
    auto it = Factories().find(type);
    return it == Factories().end() ? nullptr : it->second();
}

bool ComponentRegistry::Has(std::string_view type) { return Factories().find(type) != Factories().end(); }

}  // namespace engine
