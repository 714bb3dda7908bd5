#include "shell/host/sdl/message_box.h"

#include <sys/wait.h>

#include <cerrno>

#include "shell/host/sdl/child_guard.h"

namespace zoop {

namespace {

// Appends one line of the text (no line break in it), broken at spaces.
void wrapLine(std::string_view line, std::size_t columns, std::string& out) {
    std::size_t used = 0;  // characters on the current output line
    bool first = true;
    std::size_t at = 0;
    while (at < line.size()) {
        const std::size_t wordStart = line.find_first_not_of(' ', at);
        if (wordStart == std::string_view::npos) break;
        std::size_t wordEnd = line.find(' ', wordStart);
        if (wordEnd == std::string_view::npos) wordEnd = line.size();
        const std::string_view word = line.substr(wordStart, wordEnd - wordStart);
        // Spaces between words on one line are kept as the text has them.
        const std::string_view gap = line.substr(at, wordStart - at);
        if (first) {
            out += gap;  // the line's leading spaces
            used = gap.size() + word.size();
            first = false;
        } else if (used + gap.size() + word.size() <= columns) {
            out += gap;
            used += gap.size() + word.size();
        } else {
            out += '\n';
            used = word.size();
        }
        out += word;
        at = wordEnd;
    }
}

// Runs one program with its argument vector and waits for it. Returns its wait status,
// or -1 when it could not be started. It runs as a guarded child (child_guard.h): no
// signal blocked, the default actions, gone when the program goes.
int runAndWait(const std::vector<std::string>& command) {
    const pid_t child = startChildProcess(command);
    if (child < 0) return -1;
    int status = 0;
    while (waitpid(child, &status, 0) < 0) {
        if (errno != EINTR) return 0;  // reaped elsewhere: it ran
    }
    return status;
}

}  // namespace

std::string wrapForBox(std::string_view text, std::size_t columns) {
    std::string out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = text.find('\n', at);
        wrapLine(text.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at),
                 columns, out);
        if (end == std::string_view::npos) break;
        out += '\n';
        at = end + 1;
    }
    return out;
}

std::vector<std::vector<std::string>> dialogCommands(std::string_view caption,
                                                     std::string_view text) {
    const std::string title(caption);
    const std::string message(text);
    return {
        {"zenity", "--error", "--title=" + title, "--no-markup", "--text=" + message},
        {"kdialog", "--title", title, "--error", message},
        {"xmessage", "-title", title, "-buttons", "OK:0", "-default", "OK", "-center", message},
    };
}

bool showWithDialogProgram(std::string_view caption, std::string_view text) {
    for (const std::vector<std::string>& command : dialogCommands(caption, text)) {
        const int status = runAndWait(command);
        if (status < 0) continue;  // not installed, or not startable
        // OK (0) or the window closed (1); killed when the program closes its boxes.
        if (WIFSIGNALED(status)) return true;
        if (WIFEXITED(status) && WEXITSTATUS(status) <= 1) return true;
    }
    return false;
}

}  // namespace zoop
