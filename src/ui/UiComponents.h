#pragma once

namespace pellark {

// Makes the scene data's "type" names of the front end's and the in-game screens' controllers and presenters, and the native-message receiver known to the component registry. Called once at
// start-up, before any scene loads.
void RegisterUiComponents();

}  // namespace pellark
