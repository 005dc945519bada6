#pragma once
#include "engine/core/World.h"

namespace platform {

// Hands the native side's messages to their scene objects at the start of every frame, on the main
// thread, through GameObject::SendMessage (a message for an object that is not there is dropped), then
// runs the outside services' completions that have arrived.
class NativeMessagePump : public engine::System {
public:
    // A new run: completions meant for the services of an earlier world are dropped.
    NativeMessagePump();
    void BeginFrame() override;
};

}  // namespace platform
