// The time-slice loop over the processor's own (virtual) bus operations.
#include "core/z80.h"
#include "core/z80_execute.h"
#include "core/z80_run_as.h"

namespace zoop {

// HALT uses up the rest of the slice in refresh cycles of 4 T-states each (at least
// one, the HALT's own fetch, which the loop has already counted).
int Z80::executeHalt(int sliceCounter) {
    int64_t remaining = -static_cast<int64_t>(sliceCounter);
    int64_t cycles = remaining > 0 ? (remaining + 3) / 4 : 1;
    refreshCount += static_cast<uint32_t>(cycles - 1);
    return static_cast<int>(cycles * 4);
}

int Z80::step(int sliceCounter) { return execute<Z80>(sliceCounter); }

// The one slice loop, for Z80 itself: every bus and interrupt operation virtual.
void Z80::run() { runAs<Z80>(); }

}  // namespace zoop
