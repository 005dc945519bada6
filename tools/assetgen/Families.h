// The drawing families of the generator; each adds one job per resource it
// makes. Jobs run in parallel, so a job reads only constant data.
#pragma once

#include "Jobs.h"

namespace assetgen {

void AddBallTextures(Jobs& jobs);   // BallTextures.cpp
void AddTableTextures(Jobs& jobs);  // TableTextures.cpp
void AddPropsTextures(Jobs& jobs);  // PropsTextures.cpp
void AddLightMaps(Jobs& jobs);      // LightMaps.cpp
void AddIcons(Jobs& jobs);          // Icons.cpp
void AddSprites(Jobs& jobs);        // Sprites.cpp
void AddSounds(Jobs& jobs);         // Sounds.cpp
void AddUiSprites(Jobs& jobs);      // UiSprites.cpp

}  // namespace assetgen
