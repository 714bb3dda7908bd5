// The emulation thread: started once by the first tick of the start timer, it loads
// the ROM set (an incomplete set is reported in one message box, with the missing
// file names on standard error, and in the box too where it is asked to name them),
// resets the processor and runs it until the stop.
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
#include <vector>

#include "machine/arcade_machine.h"
#include "shell/host/host.h"

namespace zoop {

class EmulationThread {
public:
    // missingRomText: string 1 of the program; programName heads the stderr report.
    // boxNamesMissingFiles: the box says, after string 1, which files are missing and
    // in which folder (for a system whose users never see standard error).
    EmulationThread(Host& host, ArcadeMachine& machine, std::string_view programName,
                    std::string_view missingRomText, bool boxNamesMissingFiles = false);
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

// The paragraph the box adds after string 1 when it names the missing files: the
// folder, the files missing or too short there, and what was wrong with the zip
// archives there (the first few, and how many more), each line ending in '\n'; empty
// when it knows of no file missing and no archive refused.
//     "These ROM files are missing or too short in C:\Games\Zoop Quarble:\n"
//     "quarble.6E quarble.6H\n"
std::string missingRomDetails(std::string_view folder, const std::vector<std::string>& missing,
                              const std::vector<std::string>& problems);

}  // namespace zoop
