#pragma once

namespace pellark {

// Puts the UI toolkit's demo panel on screen in the current world (pellark --ui-demo).
// Returns false when the panel resource is missing.
bool LoadUiDemo();

}  // namespace pellark
