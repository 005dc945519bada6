/*
 * Empties the queue, then reports its gestures in order; a flick's Down is dated back by its
 * seconds, so the feed measures that duration at the Up.
 */
#include "play/PadGestures.h"

#include "engine/core/Time.h"

namespace pellark {

void PadGestures::Poll(InputFeed& feed) {
    std::vector<PadGesture> gestures;
    gestures.swap(queued_);
    float now = engine::Time::time();
    for (const PadGesture& g : gestures) {
        if (!g.flick) {
            feed.Down(g.begin, g.fingerId, now);
            continue;
        }
        feed.Down(g.begin, g.fingerId, now - g.seconds);
        feed.Up(g.end, g.fingerId, now);
    }
}

}  // namespace pellark
