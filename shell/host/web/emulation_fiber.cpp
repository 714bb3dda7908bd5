#include "shell/host/web/emulation_fiber.h"

#include <cstddef>
#include <utility>

namespace zoop {

namespace {

// The machine's run loop, a frame's drawing and the ROM loading sit on this stack.
constexpr std::size_t kCStackBytes = 512 * 1024;
// What Asyncify keeps of a stack that is put aside: the locals of each function on it.
constexpr std::size_t kUnwindBytes = 64 * 1024;

}  // namespace

EmulationFiber::EmulationFiber(std::function<void()> fiberBody)
    : body(std::move(fiberBody)),
      cStack(new char[kCStackBytes]),
      loopUnwindStack(new char[kUnwindBytes]),
      fiberUnwindStack(new char[kUnwindBytes]) {
    emscripten_fiber_init_from_current_context(&loopContext, loopUnwindStack.get(), kUnwindBytes);
    emscripten_fiber_init(&fiberContext, &EmulationFiber::entry, this, cStack.get(), kCStackBytes,
                          fiberUnwindStack.get(), kUnwindBytes);
}

// A fiber that has not ended is put aside for good: its stack goes with it.
EmulationFiber::~EmulationFiber() = default;

void EmulationFiber::resume() {
    if (bodyEnded || inside) return;
    inside = true;
    emscripten_fiber_swap(&loopContext, &fiberContext);
    inside = false;
}

void EmulationFiber::yield() {
    if (!inside) return;
    emscripten_fiber_swap(&fiberContext, &loopContext);
}

void EmulationFiber::entry(void* self) {
    auto& fiber = *static_cast<EmulationFiber*>(self);
    fiber.body();
    fiber.bodyEnded = true;
    // A fiber's entry must never return: hand back to the loop for good.
    for (;;) emscripten_fiber_swap(&fiber.fiberContext, &fiber.loopContext);
}

}  // namespace zoop
