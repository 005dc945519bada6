/*
 * Delivers native messages by object and method name, then runs the service completions.
 * Completions that a message handler posts are thus already queued when RunAll is called.
 */
#include "platform/NativeMessagePump.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "platform/NativeMessageQueue.h"
#include "platform/ServiceCallbacks.h"

namespace platform {

NativeMessagePump::NativeMessagePump() { ServiceCallbacks::Main().Clear(); }

void NativeMessagePump::BeginFrame() {
    // Messages posted by a handler while this runs wait for the next frame.
    for (const NativeMessage& m : NativeMessageQueue::Main().TakeAll()) {
        // Looked up anew for each message, because an earlier handler may have created or removed
        // the object.
        engine::GameObject* target = engine::GameObject::Find(m.object);
        if (!target) engine::Log::Warning("native", "message \"", m.method, "\" for \"", m.object, "\": no such object");
        else if (!target->SendMessage(m.method, m.argument))
            engine::Log::Warning("native", "message \"", m.method, "\" for \"", m.object, "\": nothing handles it");
    }
    ServiceCallbacks::Main().RunAll();
}

}  // namespace platform
