/*
 * Puts copies of panels under a "Canvas" child of a controller's object, finding or making that
 * child on demand, so that the panels of one owner share it.
 */
#include "view/ScreenLoader.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace pellark {

engine::Transform& ScreenLoader::CanvasOf(engine::Component& owner) {
    engine::Transform* canvas = nullptr;
    for (engine::Transform* c : owner.transform().children())
        if (c->gameObject().name() == "Canvas") {
            canvas = c;
            break;
        }
    if (!canvas) {
        engine::GameObject* made = engine::GameObject::Create("Canvas", &owner.gameObject().scene());
        made->transform().SetParent(&owner.transform(), false);
        canvas = &made->transform();
    }
    // Comes after the parenting above, so the search upwards can also reach a canvas over the
    // owner.
    if (!canvas->gameObject().GetComponentInParent<engine::Canvas>()) canvas->gameObject().AddComponent<engine::Canvas>();
    return *canvas;
}

engine::GameObject* ScreenLoader::CreatePanel(engine::Component& owner, const engine::Prefab& panel, Place place) {
    engine::GameObject* copy = engine::GameObject::Instantiate(panel, &CanvasOf(owner));
    // A new copy is already the last child, which is what OnTop asks for, so just Behind has to
    // move it.
    if (copy && place == Place::Behind) copy->transform().SetAsFirstSibling();
    return copy;
}

}  // namespace pellark
