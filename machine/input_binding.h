// InputBinding — one key's effect on one input latch byte of the memory image.
//
// A bit binding sets or clears the masked bits on a press and does the opposite on
// a release; a counter binding adds `step` per press, held at 255. An inert binding,
// and a record whose kind holds any other value, changes nothing on a press. On a
// release every kind undoes its bit sense. ArcadeMachine owns the records and applies
// them in handleKey():
//
//     machine.setBinding(kKeyLeft, std::make_unique<InputBinding>(
//         BindingKind::counter, true, 0xF100, 0x00, 0x10));  // +0x10 per press
#pragma once

#include <cstdint>

namespace zoop {

// What a press does. A value-initialised kind is inert.
enum class BindingKind : int {
    inert,    // nothing
    bit,      // sets the masked bits when pressSets, else clears them
    counter,  // adds step to the latch byte, held at 255
};

struct InputBinding {
    InputBinding(BindingKind bindingKind, bool setsOnPress, int address, int mask, int counterStep)
        : kind(bindingKind),
          pressSets(setsOnPress ? 1 : 0),
          latchAddress(address),
          setMask(static_cast<uint32_t>(mask) & 0xFF),
          clearMask(~static_cast<uint32_t>(mask) & 0xFF),
          step(counterStep) {}

    BindingKind kind;
    uint8_t pressSets;  // non-zero: active high (press sets, release clears)
    int latchAddress;
    uint32_t setMask;    // 0..255
    uint32_t clearMask;  // 0..255, the complement of setMask
    int step;            // counter step, used as an unsigned byte
};

}  // namespace zoop
