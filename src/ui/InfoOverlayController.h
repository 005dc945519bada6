#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Notification.h"
#include "view/ScreenWiring.h"

namespace pellark {

class InfoOverlayViewPresenter;
class ViewPresenter;

// The information overlay: the version and the links to the maker's pages. Its panel is part of the
// front-end scene, so it is wired as soon as it exists; the main menu's toggle and the back key open
// and close it.
class InfoOverlayController : public engine::Component {
public:

    ViewPresenter* GetViewPresenter() const;
    InfoOverlayViewPresenter* viewPresenter() const { return _infoOverlayViewPresenter; }

    void FanPage(const void* sender, const engine::EventArgs& args);
    void MoreGames(const void* sender, const engine::EventArgs& args);
    void Website(const void* sender, const engine::EventArgs& args);

    // Where More Games leads on the running platform.
    static std::string MoreGamesUrl();

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    InfoOverlayViewPresenter* _infoOverlayViewPresenter = nullptr;
    ScreenWiring _wiring;
};

}  // namespace pellark
