#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Prefab.h"
#include "engine/core/Routine.h"
#include "engine/resources/Resources.h"

namespace pellark {

// Loads a screen's panel and puts a copy under the "Canvas" child of the controller's object:
//
//   engine::Routine MainMenuController::LoadAssets() {
//       co_await ScreenLoader::Load(*this, "UI/Classic/Panel_MainMenu", _mainMenuViewPresenter,
//                                   ScreenLoader::Place::Behind);
//       if (!_mainMenuViewPresenter) co_return;
//       _wiring.Connect(_mainMenuViewPresenter->PlayButton, this, &MainMenuController::Play);
//       ...
//   }
//
// A missing panel, or one whose root has no presenter of the wanted type, leaves the presenter null
// and nothing on screen; the controller then simply has no screen.
class ScreenLoader {
public:
    enum class Place {
        OnTop,   // last among the panels under "Canvas": drawn over them
        Behind,  // first among them: drawn under them
    };

    template <typename P>
    static engine::Routine Load(engine::Component& owner, std::string path, P*& presenter, Place place = Place::OnTop) {
        presenter = nullptr;
        auto request = engine::Resources::LoadAsync<engine::Prefab>(path);
        co_await request;
        if (!request->asset) co_return;
        engine::GameObject* copy = CreatePanel(owner, *request->asset, place);
        if (!copy) co_return;
        presenter = copy->GetComponent<P>();
        if (!presenter) engine::GameObject::Destroy(copy);
    }

    // The direct child "Canvas" of the owner's object, made when missing and given a canvas when no
    // canvas is above it, so the panel is always drawn.
    static engine::Transform& CanvasOf(engine::Component& owner);
    // Copies `panel` under CanvasOf(owner) at `place`; null when the copy could not be built.
    static engine::GameObject* CreatePanel(engine::Component& owner, const engine::Prefab& panel, Place place);
};

}  // namespace pellark
