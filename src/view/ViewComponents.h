#pragma once

namespace pellark {

// Makes the scene data's "type" names of the widget presenters known to the component registry. Called once at
// start-up, before any scene loads.
void RegisterViewComponents();

}  // namespace pellark
