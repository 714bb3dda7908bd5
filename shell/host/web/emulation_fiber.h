// EmulationFiber — the emulation's own stack on the page's one thread.
//
// A page without cross-origin isolation has no threads, so the program's emulation
// thread becomes a fiber: the message loop resumes it, and it runs until it yields
// (in its frame pacing), when the message loop goes on where it resumed it. Only one
// of the two runs at any time, so nothing between them needs a lock. Built on
// emscripten's fibers over Asyncify.
//
//     EmulationFiber fiber([&] { machine.play(); });
//     fiber.resume();          // message loop: runs the body until it yields or ends
//     fiber.yield();           // inside the body: back to the message loop
//     fiber.ended();
#pragma once

#include <emscripten/fiber.h>

#include <functional>
#include <memory>

namespace zoop {

class EmulationFiber {
public:
    explicit EmulationFiber(std::function<void()> body);
    ~EmulationFiber();

    EmulationFiber(const EmulationFiber&) = delete;
    EmulationFiber& operator=(const EmulationFiber&) = delete;

    // On the message loop's stack: runs the body until it yields or ends. Does nothing
    // once the body has ended.
    void resume();
    // On the fiber's own stack: returns to the message loop.
    void yield();

    bool ended() const { return bodyEnded; }
    bool running() const { return inside; }

private:
    static void entry(void* self);

    std::function<void()> body;
    emscripten_fiber_t loopContext{};
    emscripten_fiber_t fiberContext{};
    std::unique_ptr<char[]> cStack;
    std::unique_ptr<char[]> loopUnwindStack;
    std::unique_ptr<char[]> fiberUnwindStack;
    bool bodyEnded = false;
    bool inside = false;
};

}  // namespace zoop
