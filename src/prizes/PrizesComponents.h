#pragma once

namespace pellark {

// Makes the scene data's "type" names of the prize screens and the prize catalogue known to the component registry. Called once at
// start-up, before any scene loads.
void RegisterPrizesComponents();

}  // namespace pellark
