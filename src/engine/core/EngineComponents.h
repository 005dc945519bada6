#pragma once

namespace engine {

// Makes the scene data's "type" names of the engine's own components: transforms, cameras, lights, physics, audio, effects and UI widgets known to the component registry. Called once at
// start-up, before any scene loads.
void RegisterEngineComponents();

}  // namespace engine
