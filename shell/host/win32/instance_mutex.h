// The single-instance test's second half on Windows. The window check (FindWindowA by
// class name) finds a copy only once its window exists, so two copies started
// together both pass it; a named mutex, made before the window is, settles the race:
// the copy that made it runs, a copy that finds it already made ends. The mutex is
// held for the life of the host (the system drops it when the process ends, however
// it ends).
//
//     if (FindWindowA(className, nullptr) || !instanceMutex.acquire(className)) return false;
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace zoop {

class InstanceMutex {
public:
    InstanceMutex() = default;
    ~InstanceMutex();
    InstanceMutex(const InstanceMutex&) = delete;
    InstanceMutex& operator=(const InstanceMutex&) = delete;

    // False when another copy made the mutex of this class name first. True when this
    // copy made it, and also when none can be made at all (the window check alone then
    // stands, as it always did).
    bool acquire(std::string_view className);

    // The mutex's name: per desktop session, after the class name.
    static std::string nameFor(std::string_view className);

private:
    HANDLE mutex = nullptr;
};

}  // namespace zoop
