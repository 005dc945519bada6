#pragma once

namespace pellark {

// Makes the scene data's "type" names of the table, its balls, holes and bonuses, the camera and the throw known to the component registry. Called once at
// start-up, before any scene loads.
void RegisterPlayComponents();

}  // namespace pellark
