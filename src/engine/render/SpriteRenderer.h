#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A flat picture in the world, cut from a horizontal strip of equal frames. Playing animation n shows
// frame n (the digit sprites show digit n). The picture lies in the object's local x-y plane, or turns
// to face the camera when `billboard` is set.
class SpriteRenderer : public Component {
public:
    std::string texturePath;
    int frameCount = 1;
    Color color = Color::White();
    Vec2 size{1, 1};
    Vec2 offset;
    bool visible = true;
    bool billboard = false;

    void Play(int animation);
    int currentAnimation() const { return current_; }
    void Show(bool show) { visible = show; }

    void Read(const Json& j, LoadContext& ctx) override;

private:
    int current_ = 0;
};

}  // namespace engine
