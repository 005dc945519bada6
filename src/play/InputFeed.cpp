/*
 * Holds at most one swipe under way, whichever source reports it, and passes it to the controls
 * once its finger lifts. Poll forgets last frame's pointer before the sources report, so
 * SwipeUnderWay needs a Held from this frame as well as an earlier Down. Claims are checked before
 * anything else in Down and Up.
 */
#include "play/InputFeed.h"

#include <algorithm>

namespace pellark {

void InputFeed::Poll() {
    pointer_.reset();
    for (auto& s : sources_) s->Poll(*this);
}

void InputFeed::Down(engine::Vec2 point, int finger, float time) {
    if (Claimed(finger)) return;
    // A second finger replaces the first one's start, so the first finger's later lift matches
    // nothing.
    start_ = Start{point, finger, time};
    pointer_.reset();
    controls_.Ready(point);
}

void InputFeed::Up(engine::Vec2 point, int finger, float time) {
    if (Claimed(finger)) {
        // The lift of a claimed finger only gives up the claim, so its next Down can swipe again.
        std::erase(claimed_, finger);
        return;
    }
    if (!start_ || start_->finger != finger) return;
    Swipe swipe{start_->point, point, time - start_->time};
    start_.reset();
    pointer_.reset();
    controls_.Release(swipe);
}

void InputFeed::Held(engine::Vec2 point, int finger) {
    if (start_ && start_->finger == finger) pointer_ = point;
}

void InputFeed::Claim(int finger) {
    if (Claimed(finger)) return;
    claimed_.push_back(finger);
    // A swipe this finger had under way ends here, throwing nothing.
    if (start_ && start_->finger == finger) {
        start_.reset();
        pointer_.reset();
    }
}

bool InputFeed::Claimed(int finger) const {
    return std::find(claimed_.begin(), claimed_.end(), finger) != claimed_.end();
}

void InputFeed::ThrowDirectly(float start, float sideways, float strength) {
    controls_.ThrowDirectly(start, sideways, strength);
}

std::optional<Swipe> InputFeed::SwipeUnderWay(float now) const {
    if (!start_ || !pointer_) return std::nullopt;
    return Swipe{start_->point, *pointer_, now - start_->time};
}

}  // namespace pellark
