/*
 * Enters the reusable widget wrappers in the component registry, apart from the screens' own
 * components. A widget presenter added to this list needs its header included above, since the
 * macro takes the class.
 */
#include "view/ViewComponents.h"

#include "engine/core/ComponentRegistry.h"
#include "view/ButtonViewPresenter.h"
#include "view/ImageViewPresenter.h"
#include "view/LabelViewPresenter.h"
#include "view/ScrollBarViewPresenter.h"
#include "view/ScrollViewPresenter.h"
#include "view/ToggleViewPresenter.h"

namespace pellark {

void RegisterViewComponents() {
    ENGINE_COMPONENT_TYPE(ButtonViewPresenter);
    ENGINE_COMPONENT_TYPE(ImageViewPresenter);
    ENGINE_COMPONENT_TYPE(LabelViewPresenter);
    ENGINE_COMPONENT_TYPE(ScrollBarViewPresenter);
    ENGINE_COMPONENT_TYPE(ScrollViewPresenter);
    ENGINE_COMPONENT_TYPE(ToggleViewPresenter);
}

}  // namespace pellark
