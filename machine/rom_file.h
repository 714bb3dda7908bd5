// Reading one ROM file: the platform's part of the chunk loader, one file per platform
// (machine/posix/ today; a Windows build brings its own).
//
//     long got = readRomFile("quarble.6E", image + 0x0000, 0x1000);   // -1: no such file
#pragma once

#include <cstdint>

namespace zoop {

// Reads up to capacity bytes from the start of the file at path into buffer and
// returns how many it read (fewer at the end of the file), or -1 when path names no
// regular file that can be opened for reading. Opening never waits: a FIFO or a
// device under a ROM's name is refused at once.
long readRomFile(const char* path, uint8_t* buffer, long capacity);

}  // namespace zoop
