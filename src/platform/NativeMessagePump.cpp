#include "platform/NativeMessagePump.h"

#include "engine/core/GameObject.h"
#include "platform/NativeMessageQueue.h"
#include "platform/ServiceCallbacks.h"

namespace platform {

void NativeMessagePump::BeginFrame() {
    // Messages posted by a handler while this runs wait for the next frame.
    for (const NativeMessage& m : NativeMessageQueue::Main().TakeAll()) {
        if (engine::GameObject* target = engine::GameObject::Find(m.object)) target->SendMessage(m.method, m.argument);
    }
    ServiceCallbacks::Main().RunAll();
}

}  // namespace platform
