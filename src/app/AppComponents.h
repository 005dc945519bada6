#pragma once

namespace pellark {

// Makes the scene data's "type" names of the application controller, the loader, the score keeper, the in-game screens' host, the loading screen and the replays known to the component registry. Called once at
// start-up, before any scene loads.
void RegisterAppComponents();

}  // namespace pellark
