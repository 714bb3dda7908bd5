#include "shell/host/win32/instance_mutex.h"

namespace zoop {

std::string InstanceMutex::nameFor(std::string_view className) {
    return "Local\\zoop-instance-" + std::string(className);
}

bool InstanceMutex::acquire(std::string_view className) {
    if (mutex) return true;
    const HANDLE made = CreateMutexA(nullptr, FALSE, nameFor(className).c_str());
    const DWORD error = GetLastError();
    if (!made) {
        // A mutex of that name that this copy may not open was made by another copy.
        return error != ERROR_ACCESS_DENIED;
    }
    if (error == ERROR_ALREADY_EXISTS) {
        CloseHandle(made);
        return false;
    }
    mutex = made;
    return true;
}

InstanceMutex::~InstanceMutex() {
    if (mutex) CloseHandle(mutex);
}

}  // namespace zoop
