#pragma once

namespace engine {

// Counts the changes to which components are live: objects made, woken, switched on or off, moved
// between parents or scenes, destroyed; components added or switched; scenes loaded or unloaded.
// The world gathers its per-frame hook lists again only after such a change.
class LiveSet {
public:
    static unsigned long changes();
    static void Changed();
};

}  // namespace engine
