#include "ui/HudViewPresenter.h"

#include "engine/core/ComponentRegistry.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(HudViewPresenter);

void HudViewPresenter::Read(const engine::Json& j, engine::LoadContext& ctx) {
    Bind(j, ctx, "GPButton", GPButton);
    Bind(j, ctx, "PauseButton", PauseButton);
    Bind(j, ctx, "ScoreText", ScoreText);
}

void HudViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    ShowWidgets(show, GPButton, PauseButton, ScoreText);
}

}  // namespace pellark
