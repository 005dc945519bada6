#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class DrawList2D;
class Selectable;
class UISystem;

// Walking the screens without a pointer: the arrow keys, the pad's D-pad or its left stick move a
// visible focus between the buttons and toggles a tap could press right now (so a dialog on top
// keeps the focus to itself), and Enter or the pad's A presses the focused one as a tap would. The
// focus shows from the first such move and goes when the pointer is used.
class UINavigation {
public:
    // Off while the arrow keys tilt a running table.
    static void SetEnabled(bool enabled) { enabled_ = enabled; }
    static bool enabled() { return enabled_; }

    // Once a frame, after the pointer has been routed.
    void Update(UISystem& ui, bool pointerUsed);
    Selectable* focused() const { return focus_.get(); }
    // The focus ring, over everything else.
    void DrawTo(DrawList2D& out) const;

private:
    struct Candidate {
        Selectable* selectable;
        Rect rect;  // screen pixels, origin bottom left
    };
    static std::vector<Candidate> Pressable(UISystem& ui);
    // -1 when no direction was asked for this frame.
    int AskedDirection();

    Ref<Selectable> focus_;
    Rect focusRect_;
    bool stickArmed_ = true;
    static inline bool enabled_ = true;
};

}  // namespace engine
