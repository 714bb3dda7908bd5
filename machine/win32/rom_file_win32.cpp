// Reading a ROM file over the Win32 file calls: opened for reading, shared with no
// one, only if it exists; a file another program holds without read sharing does not
// open and counts as missing.
#include <windows.h>

#include "machine/rom_file.h"

namespace zoop {

long readRomFile(const char* path, uint8_t* buffer, long capacity) {
    const HANDLE file = CreateFileA(path, GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return -1;
    long got = -1;
    // Only a plain disk file is a ROM file (not a pipe, console or device).
    if (GetFileType(file) == FILE_TYPE_DISK) {
        got = 0;
        while (got < capacity) {
            DWORD read = 0;
            if (!ReadFile(file, buffer + got, static_cast<DWORD>(capacity - got), &read, nullptr) ||
                read == 0) {
                break;
            }
            got += static_cast<long>(read);
        }
    }
    CloseHandle(file);
    return got;
}

}  // namespace zoop
