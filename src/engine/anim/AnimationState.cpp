/*
 * Routes starting a clip through its owner, while stopping only clears its flag.
 */
#include "engine/anim/AnimationState.h"

#include "engine/anim/Animation.h"

namespace engine {

void AnimationState::Play() { owner_.Play(*this); }

void AnimationState::Stop() { playing_ = false; }

}  // namespace engine
