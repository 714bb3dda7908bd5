// zoop-run's random keys: after each drawn frame, one time in four, one key of the
// arrows, CTRL and the digits goes down if it is up or up if it is down. Escape is never
// pressed. The same seed gives the same presses at the same frames; nothing is kept
// but the state of the keys, so a run of any length holds the same memory.
//
//     RandomKeys keys(seed);
//     host options: .afterEachFrame = [&keys](uint64_t frame, auto& events) {
//     keys.afterFrame(frame, events); }
#pragma once

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "shell/host/host.h"

namespace zoop {

class RandomKeys {
public:
    explicit RandomKeys(uint64_t seed) : random(seed) {}

    void afterFrame(uint64_t frame, std::vector<HostEvent>& events);

    static constexpr std::array<int, 15> kKeys = {37,  38,  39,  40,  17,  '0', '1', '2',
                                                  '3', '4', '5', '6', '7', '8', '9'};

private:
    std::mt19937_64 random;
    std::array<bool, kKeys.size()> down{};
};

}  // namespace zoop
