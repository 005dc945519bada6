#pragma once
// The course of a game on the table, step by step, to the last bit: the length of every physics step
// the table takes and where every ball is after it. A game and its replay must leave the same trace.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/World.h"
#include "play/Ball.h"
#include "play/BallManager.h"

namespace pellark::test {

class BallTrace : public engine::System {
public:
    static BallTrace& Of(engine::World& world) { return world.GetSystem<BallTrace>(); }

    // Traces the next table built; the one on the table now, if any, is left out.
    void Start() {
        samples_.clear();
        old_.Reset(engine::GameObject::FindComponent<BallManager>("BallManager"));
        on_ = true;
    }
    std::vector<float> Stop() {
        on_ = false;
        return std::move(samples_);
    }

    void FixedStep(float dt) override {
        if (!on_) return;
        BallManager* rack = engine::GameObject::FindComponent<BallManager>("BallManager");
        if (!rack || rack == old_.get()) return;
        samples_.push_back(dt);
        for (const Ball* b : rack->balls) {
            engine::Vec3 p = b->transform().position();
            samples_.insert(samples_.end(), {p.x, p.y, p.z});
        }
    }

private:
    bool on_ = false;
    engine::Ref<BallManager> old_;
    std::vector<float> samples_;
};

}  // namespace pellark::test
