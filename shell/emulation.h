// The emulation thread: started once by the first tick of the start timer, it loads
// the ROM set (an incomplete set is reported in one message box, with the missing
// file names on standard error), resets the processor and runs it until the stop.
//
// Shutdown: stop() on the user-interface thread requests the stop, which the run
// loop sees at its next slice end, has the host close an open message box, and joins
// the thread. A thread inside a box that the host could not close is left to the
// process exit: it touches nothing of the shell or the machine once the box returns.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <thread>

#include "machine/arcade_machine.h"
#include "shell/host/host.h"

namespace zoop {

class EmulationThread {
public:
    // missingRomText: string 1 of the program; programName heads the stderr report.
    EmulationThread(Host& host, ArcadeMachine& machine, std::string_view programName,
                    std::string_view missingRomText);
    ~EmulationThread();

    EmulationThread(const EmulationThread&) = delete;
    EmulationThread& operator=(const EmulationThread&) = delete;

    // The first call starts the thread; later calls do nothing.
    void start();
    bool started() const { return hasStarted; }
    // Stops and joins the thread (see above). Safe to call more than once.
    void stop();

private:
    struct Shared;
    static void body(Host& host, ArcadeMachine& machine, std::shared_ptr<Shared> shared);

    Host& host;
    ArcadeMachine& machine;
    std::shared_ptr<Shared> shared;
    std::thread thread;
    bool hasStarted = false;
};

// The message box text: string 1 as a 511-character buffer holds it.
std::string missingRomBoxText(std::string_view missingRomText);

}  // namespace zoop
