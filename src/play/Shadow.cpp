/*
 * Puts its object at followObject's position plus myOffset in every late update and restores the
 * rotation saved in Awake, whichever way the target turns.
 */
#include "play/Shadow.h"

#include "engine/core/GameObject.h"

namespace pellark {

void Shadow::Read(const engine::Json& j, engine::LoadContext&) { engine::ReadField(j, "myOffset", myOffset); }

void Shadow::Awake() { myRotation = transform().rotation(); }

void Shadow::LateUpdate() {
    if (!followObject) return;
    transform().SetPosition(followObject->transform().position() + myOffset);
    transform().SetRotation(myRotation);
}

}  // namespace pellark
