/*
 * Turns a pixel size into layout ratios: 1280 by 1920 gives x 2 and y 2.
 */
#include "app/DisplayScale.h"

namespace pellark {

DisplayScale DisplayScale::Of(int width, int height) {
    float w = static_cast<float>(width), h = static_cast<float>(height);
    DisplayScale s;
    s.x = w / 640.0f;
    s.y = h / 960.0f;
    s.widthOverHeight = h > 0 ? w / h : 0.0f;
    return s;
}

}  // namespace pellark
