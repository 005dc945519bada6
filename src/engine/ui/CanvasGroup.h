#pragma once
#include "engine/core/Component.h"

namespace engine {

// Opacity and pointer rules for an object and everything below it. Alphas multiply down the tree;
// a group that does not block hits lets the pointer through to whatever lies beneath; a group that
// is not interactable disables the buttons, toggles and bars under it.
//   {"type": "CanvasGroup", "alpha": 1, "blocksRaycasts": true, "interactable": true}
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool blocksRaycasts = true;
    bool interactable = true;

    void Read(const Json& j, LoadContext& ctx) override;
};

}  // namespace engine
