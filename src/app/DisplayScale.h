#pragma once

namespace pellark {

// The screen against the 640 × 960 layout the game is drawn for: how much wider and taller it is, and
// its shape. Screens wider than 640 pixels count as tablets for the throw.
struct DisplayScale {
    float x = 1;                // width / 640
    float y = 1;                // height / 960
    float widthOverHeight = 0;  // 0 for a screen with no height

    static DisplayScale Of(int width, int height);
};

}  // namespace pellark
