#include "shell/emulation.h"

#include <cstdio>
#include <filesystem>
#include <mutex>
#include <system_error>

#include "machine/printable_text.h"

namespace zoop {

namespace {

enum class Phase { loading, inMessageBox, running, ended };

constexpr std::size_t kStringBufferChars = 511;  // one of them holds the terminating zero

void printMissingFiles(std::string_view programName, const ArcadeMachine& machine) {
    std::error_code error;
    const std::string folder = printablePath(std::filesystem::current_path(error));
    std::fprintf(stderr, "%.*s: these ROM files are missing or too short in %s:\n",
                 static_cast<int>(programName.size()), programName.data(), folder.c_str());
    for (const std::string& name : machine.missingFiles()) {
        std::fprintf(stderr, "  %s\n", printableText(name).c_str());
    }
    for (const std::string& problem : machine.romProblems) {
        std::fprintf(stderr, "  (%s)\n", problem.c_str());
    }
}

}  // namespace

// The state the thread shares with the shell; it outlives the shell when the thread
// is left inside a message box.
struct EmulationThread::Shared {
    std::mutex lock;
    Phase phase = Phase::loading;
    bool quitting = false;
    std::string programName;
    std::string boxText;
};

std::string missingRomBoxText(std::string_view missingRomText) {
    return std::string(missingRomText.substr(0, kStringBufferChars - 1));
}

EmulationThread::EmulationThread(Host& windowHost, ArcadeMachine& emulatedMachine,
                                 std::string_view programName, std::string_view missingRomText)
    : host(windowHost), machine(emulatedMachine), shared(std::make_shared<Shared>()) {
    shared->programName = programName;
    shared->boxText = missingRomBoxText(missingRomText.empty() ? missingRomMessage(programName)
                                                               : std::string(missingRomText));
}

EmulationThread::~EmulationThread() { stop(); }

void EmulationThread::start() {
    if (hasStarted) return;
    hasStarted = true;
    thread = host.startThread([&windowHost = host, &emulatedMachine = machine, state = shared] {
        body(windowHost, emulatedMachine, state);
    });
}

void EmulationThread::body(Host& host, ArcadeMachine& machine, std::shared_ptr<Shared> shared) {
    const bool complete = machine.loadRoms();
    if (!complete) {
        {
            std::lock_guard held(shared->lock);
            if (shared->quitting) {
                shared->phase = Phase::ended;
                return;
            }
            printMissingFiles(shared->programName, machine);
            shared->phase = Phase::inMessageBox;
        }
        host.messageBox("Error", shared->boxText);
        std::lock_guard held(shared->lock);
        shared->phase = Phase::ended;
        return;
    }
    {
        std::lock_guard held(shared->lock);
        if (shared->quitting) {
            shared->phase = Phase::ended;
            return;
        }
        shared->phase = Phase::running;
    }
    machine.reset();
    machine.play();  // returns at the slice end after the stop request
    std::lock_guard held(shared->lock);
    shared->phase = Phase::ended;
}

void EmulationThread::stop() {
    if (!thread.joinable()) return;
    {
        // From here on the thread neither opens the box nor starts the processor.
        std::lock_guard held(shared->lock);
        shared->quitting = true;
    }
    machine.requestStop();  // seen at the next slice end
    if (!host.closeWaits()) {
        thread.detach();  // inside a box that could not be closed
        return;
    }
    thread.join();
}

}  // namespace zoop
