#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

// One line of text in its rectangle, centred vertically. Sizes are canvas units. Labels let the pointer
// through unless told otherwise, so a caption on a button never steals its press.
//   {"type": "Label", "text": "Score", "fontSize": 30, "alignment": "left"|"center"|"right",
//    "color": "#ffffff", "bold": false, "raycastTarget": false}
class Label : public Graphic {
public:
    enum class Alignment { Left = -1, Center = 0, Right = 1 };

    Label() { raycastTarget = false; }

    std::string text;
    float fontSize = 30;
    Alignment alignment = Alignment::Center;
    bool bold = false;

    // The width the text needs on one line, in canvas units.
    float preferredWidth() const;

    void Draw(const UIFrame& frame, const UIDrawState& state, DrawList2D& out) override;
    void Read(const Json& j, LoadContext& ctx) override;
};

}  // namespace engine
