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
constexpr std::size_t kProblemsInBox = 4;

std::string currentFolder() {
    std::error_code error;
    return printablePath(std::filesystem::current_path(error));
}

void printMissingFiles(std::string_view programName, const std::string& folder,
                       const ArcadeMachine& machine) {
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
    bool boxNamesMissingFiles = false;
};

std::string missingRomBoxText(std::string_view missingRomText) {
    return std::string(missingRomText.substr(0, kStringBufferChars - 1));
}

std::string missingRomDetails(std::string_view folder, const std::vector<std::string>& missing,
                              const std::vector<std::string>& problems) {
    if (missing.empty() && problems.empty()) return {};
    std::string text = "These ROM files are missing or too short in " + std::string(folder) + ":\n";
    for (size_t i = 0; i < missing.size(); ++i) {
        if (i > 0) text += ' ';
        text += printableText(missing[i]);
    }
    if (!missing.empty()) text += '\n';
    for (size_t i = 0; i < problems.size() && i < kProblemsInBox; ++i) {
        text += '(';
        text += problems[i];
        text += ")\n";
    }
    if (problems.size() > kProblemsInBox) {
        text += "(and " + std::to_string(problems.size() - kProblemsInBox) + " more)\n";
    }
    return text;
}

EmulationThread::EmulationThread(Host& windowHost, ArcadeMachine& emulatedMachine,
                                 std::string_view programName, std::string_view missingRomText,
                                 bool boxNamesMissingFiles)
    : host(windowHost), machine(emulatedMachine), shared(std::make_shared<Shared>()) {
    shared->programName = programName;
    shared->boxNamesMissingFiles = boxNamesMissingFiles;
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
        std::string boxText;
        {
            std::lock_guard held(shared->lock);
            if (shared->quitting) {
                shared->phase = Phase::ended;
                return;
            }
            const std::string folder = currentFolder();
            printMissingFiles(shared->programName, folder, machine);
            boxText = shared->boxText;
            const std::string details = shared->boxNamesMissingFiles
                                            ? missingRomDetails(folder, machine.missingFiles(),
                                                                machine.romProblems)
                                            : std::string();
            if (!details.empty()) {
                // The box's last line has no line end.
                boxText += "\n\n" + details.substr(0, details.size() - 1);
            }
            shared->phase = Phase::inMessageBox;
        }
        host.messageBox("Error", boxText);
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
