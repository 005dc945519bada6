#pragma once

namespace pellark {

// Makes every layer's component types known to the scene loader, bottom to top. Whatever loads scene
// data calls it first; later calls do nothing.
void RegisterComponentTypes();

}  // namespace pellark
