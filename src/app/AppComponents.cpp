#include "app/AppComponents.h"

#include "app/GameAssets.h"
#include "app/GameFlow.h"
#include "app/LoadManager.h"
#include "app/LoadingController.h"
#include "app/LoadingViewPresenter.h"
// Replays holds its recorder and replayer by pointer; making one needs them whole.
#include "app/GameRecorder.h"
#include "app/GameReplayer.h"
#include "app/Replays.h"
#include "app/ScoreManager.h"
#include "engine/core/ComponentRegistry.h"

namespace pellark {

void RegisterAppComponents() {
    ENGINE_COMPONENT_TYPE(GameAssets);
    ENGINE_COMPONENT_TYPE(GameFlow);
    ENGINE_COMPONENT_TYPE(LoadManager);
    ENGINE_COMPONENT_TYPE(LoadingController);
    ENGINE_COMPONENT_TYPE(LoadingViewPresenter);
    ENGINE_COMPONENT_TYPE(Replays);
    ENGINE_COMPONENT_TYPE(ScoreManager);
}

}  // namespace pellark
