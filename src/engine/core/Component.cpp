/*
 * Passes a component's routine calls to the current World with the component itself as owner, and
 * answers questions that need its GameObject.
 */
#include "engine/core/Component.h"

#include "engine/core/World.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const { return owner_->transform(); }

// A component not yet attached has no owner and counts as inactive, whereas transform() needs an
// owner.
bool Component::isActiveAndEnabled() const { return enabled_ && owner_ && owner_->activeInHierarchy(); }

RoutineId Component::StartRoutine(Routine routine) { return World::Current().AddRoutine(*this, std::move(routine)); }

void Component::StopRoutine(RoutineId id) { World::Current().StopRoutine(*this, id); }

void Component::StopAllRoutines() { World::Current().StopRoutines(*this); }

bool Component::IsRoutineRunning(RoutineId id) const { return World::Current().IsRoutineRunning(*this, id); }

void Component::RegisterMessage(std::string name, MessageHandler handler) {
    messages_.emplace_back(std::move(name), std::move(handler));
}

}  // namespace engine
