/*
 * Fills the group's opacity and pointer switches from its JSON entry.
 */
#include "engine/ui/CanvasGroup.h"


namespace engine {

void CanvasGroup::Read(const Json& j, LoadContext&) {
    ReadField(j, "alpha", alpha);
    ReadField(j, "blocksRaycasts", blocksRaycasts);
    ReadField(j, "interactable", interactable);
}

}  // namespace engine
