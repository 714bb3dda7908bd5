// InputBinding — one key's effect on one input latch byte of the memory image.
//
// A bit binding sets or clears the masked bits on a press and does the opposite on
// a release; a counter binding adds `step` per press, held at 255. A record of any
// other kind changes nothing on a press. On a release every kind undoes its bit
// sense. ArcadeMachine owns the records and applies them in handleKey().
#pragma once

#include <cstdint>

namespace zoop {

struct InputBinding {
    static constexpr int kBitKind = 1;
    static constexpr int kCounterKind = 2;

    InputBinding(int bindingKind, bool setsOnPress, int address, int mask, int counterStep)
        : kind(bindingKind),
          pressSets(setsOnPress ? 1 : 0),
          latchAddress(address),
          setMask(static_cast<uint32_t>(mask) & 0xFF),
          clearMask(~static_cast<uint32_t>(mask) & 0xFF),
          step(counterStep) {}

    int kind;
    uint8_t pressSets;  // non-zero: active high (press sets, release clears)
    int latchAddress;
    uint32_t setMask;    // 0..255
    uint32_t clearMask;  // 0..255, the complement of setMask
    int step;            // counter step, used as an unsigned byte
};

}  // namespace zoop
