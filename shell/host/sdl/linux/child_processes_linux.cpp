// Ending the program's child processes on Linux, found through /proc.
#include <dirent.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "shell/host/sdl/child_processes.h"

namespace zoop {

// Every process whose parent is this one, found in /proc, gets SIGKILL.
void endChildProcesses() {
    const pid_t self = getpid();
    DIR* processes = opendir("/proc");
    if (!processes) return;
    while (const dirent* entry = readdir(processes)) {
        char* end = nullptr;
        const long pid = std::strtol(entry->d_name, &end, 10);
        if (pid <= 0 || *end != '\0') continue;
        const std::string statPath = std::string("/proc/") + entry->d_name + "/stat";
        std::FILE* stat = std::fopen(statPath.c_str(), "r");
        if (!stat) continue;
        char line[512] = {};
        const bool read = std::fgets(line, sizeof line, stat) != nullptr;
        std::fclose(stat);
        if (!read) continue;
        // pid (name) state ppid ...: the name may hold spaces and parentheses.
        const char* afterName = std::strrchr(line, ')');
        char state = 0;
        long parent = 0;
        if (afterName && std::sscanf(afterName + 1, " %c %ld", &state, &parent) == 2 &&
            parent == self) {
            kill(static_cast<pid_t>(pid), SIGKILL);
        }
    }
    closedir(processes);
}

}  // namespace zoop
