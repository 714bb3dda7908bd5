// The time-slice loop and the unprefixed instruction set.
#include "core/z80.h"

namespace zoop {

inline int Z80::execute(int) {
    ++refreshCount;
    readByte(regPC);
    regPC = (regPC + 1) & 0xFFFF;
    return 4;
}

int Z80::step(int sliceCounter) { return execute(sliceCounter); }

void Z80::run() {
    int sliceCounter = -sliceCycles;
    for (;;) {
        if (sliceCounter >= 0) {
            sliceCounter += interruptCheck() - sliceCycles;
            if (stopRequested()) return;
        }
        sliceCounter += execute(sliceCounter);
    }
}

}  // namespace zoop
