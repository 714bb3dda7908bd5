// A millisecond clock for tests: its time moves only when something sleeps on it,
// and it keeps every sleep, so pacing runs without waiting and can be checked.
//
//     FakeClock clock(1000);
//     FramePacer pacer(clock, [] {});
//     pacer.paceFrame();   // clock.sleeps holds what it waited
#pragma once

#include <cstdint>
#include <vector>

#include "raster/pacing.h"

namespace zoop::testing {

class FakeClock : public MillisecondClock {
public:
    explicit FakeClock(uint32_t start = 1000) : now(start) {}
    uint32_t tickCount() override { return now; }
    void sleep(uint32_t ms) override {
        sleeps.push_back(ms);
        now += ms;
    }
    uint32_t now;
    std::vector<uint32_t> sleeps;
};

}  // namespace zoop::testing
