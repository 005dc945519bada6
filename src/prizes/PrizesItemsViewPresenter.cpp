#include "prizes/PrizesItemsViewPresenter.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/ui/UIParticleEffect.h"

namespace pellark {

ENGINE_REGISTER_COMPONENT(PrizesItemsViewPresenter);

void PrizesItemsViewPresenter::Read(const engine::Json& j, engine::LoadContext& ctx) {
    Bind(j, ctx, "BackgroundImage", BackgroundImage);
    Bind(j, ctx, "BlockerBottomImage", BlockerBottomImage);
    Bind(j, ctx, "BlockerTopImage", BlockerTopImage);
    Bind(j, ctx, "BackgroundLogoImage", BackgroundLogoImage);
    Bind(j, ctx, "ScrollView", ScrollView);
    Bind(j, ctx, "BottomMenuImage", BottomMenuImage);
    Bind(j, ctx, "DividerImage", DividerImage);
    Bind(j, ctx, "BackButton", BackButton);
    Bind(j, ctx, "Particles", Particles);
}

void PrizesItemsViewPresenter::Show(bool show) {
    ViewPresenter::Show(show);
    ShowWidgets(show, BackgroundImage, BlockerBottomImage, BlockerTopImage, BackgroundLogoImage, ScrollView,
                BottomMenuImage, DividerImage, BackButton);
    if (Particles) Particles->SetEnabled(show);
}

}  // namespace pellark
