/*
 * Takes one random number per call and uses it both to decide whether a key changes and to pick
 * which one.
 */
#include "tools/run/random_keys.h"

namespace zoop {

void RandomKeys::afterFrame(uint64_t, std::vector<HostEvent>& events) {
    const uint64_t draw = random();
    if (draw % 4 != 0) return;
    const size_t which = static_cast<size_t>((draw / 4) % kKeys.size());
    down[which] = !down[which];
    events.push_back({down[which] ? HostEventType::keyDown : HostEventType::keyUp, kKeys[which]});
}

}  // namespace zoop
