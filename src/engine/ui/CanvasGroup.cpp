/*
 * Loads a group's opacity and pointer settings from data; this code only stores them and applies
 * none itself.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/core/ComponentRegistry.h"

namespace engine {

ENGINE_REGISTER_COMPONENT(CanvasGroup);

void CanvasGroup::Read(const Json& j, LoadContext&) {
    ReadField(j, "alpha", alpha);
    ReadField(j, "blocksRaycasts", blocksRaycasts);
    ReadField(j, "interactable", interactable);
}

}  // namespace engine
