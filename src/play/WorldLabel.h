#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Canvas;
class Label;
class RectTransform;
class Transform;
}  // namespace engine

namespace pellark {

// Keeps a label of the table's canvas over a point of the table, wherever the camera moves: the values
// beside the holes, the scoreboard's captions.
//   {"type": "WorldLabel", "anchor": [0, 1.2, -3.0], "offset": [0, 40]}
class WorldLabel : public engine::Component {
public:
    engine::Vec3 anchor;  // world position
    engine::Vec2 offset;  // canvas units, added on screen

    void Awake() override;
    void LateUpdate() override;
    void Read(const engine::Json& j, engine::LoadContext& ctx) override;

    // Where `world` shows in the canvas units of the label's canvas; false when it is behind the camera.
    static bool ToCanvas(const engine::Component& onCanvas, engine::Vec3 world, engine::Vec2& out);
    static bool ToCanvas(const engine::Canvas* canvas, engine::Vec3 world, engine::Vec2& out);

private:
    // The canvas is looked up again only when the label has been moved to another parent.
    const engine::Canvas* MyCanvas();
    engine::Ref<engine::Canvas> canvas_;
    const engine::Transform* canvasParent_ = nullptr;
    engine::RectTransform* rect_ = nullptr;
    engine::Label* label_ = nullptr;
    float alpha_ = 1;
};

}  // namespace pellark
