#pragma once
#include <string>

#include "engine/core/Notification.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class RectTransform;

// A bar with a handle: value 0..1 along `direction`, the handle covering `size` of the track (the
// handle's parent). Pressing the track moves the handle's centre there; dragging moves it with the
// pointer, so the bar serves as a slider too. A change raises `onValueChanged` and sends the bound
// messages with the value as text; setting the value it already has says nothing.
//   {"type": "Scrollbar", "handleRect": "Sliding Area/Handle", "direction": "BottomToTop"|"TopToBottom"|
//    "LeftToRight"|"RightToLeft", "value": 0, "size": 0.2, "onValueChanged": [{"message": "OnValueChanged"}]}
class Scrollbar : public Selectable {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    RectTransform* handleRect = nullptr;
    Direction direction = Direction::BottomToTop;
    Notification<float> onValueChanged;
    UIEvent valueChangedMessages;

    float value() const { return value_; }
    void SetValue(float v);
    float size() const { return size_; }
    void SetSize(float s);

    // Text of a value for bound messages: the shortest that reads back to the same float, in any locale.
    static std::string FormatValue(float v);

    bool HandlesDrag() const override { return true; }
    void OnPointerDown(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;

    void Awake() override;
    void Read(const Json& j, LoadContext& ctx) override;

private:
    int axis() const;
    bool reversed() const;
    void UpdateHandle();
    // The value that puts the handle's centre (less the grab offset) at `point`.
    bool ValueAt(Vec2 point, float& out) const;
    float value_ = 0;
    float size_ = 0.2f;
    float grabOffset_ = 0;
};

}  // namespace engine
