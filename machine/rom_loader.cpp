// The ROM chunk loader over the POSIX file calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "machine/arcade_machine.h"
#include "machine/rom_file_lookup.h"

namespace zoop {

namespace {

constexpr long kImageSize = 0x10000;

// Reads up to count bytes into buffer, retrying interrupted calls; stops at end of
// file or on an error. Returns the number of bytes delivered.
long readFully(int fd, uint8_t* buffer, long count) {
    long done = 0;
    while (done < count) {
        const ssize_t got = ::read(fd, buffer + done, static_cast<size_t>(count - done));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        done += got;
    }
    return done;
}

// True only when exactly size bytes of fileName landed in the image at loadAddress.
bool readChunk(uint8_t* image, const char* fileName, int loadAddress, int size) {
    if (fileName == nullptr || loadAddress < 0 || loadAddress >= kImageSize || size < 0) {
        return false;
    }
    // O_NONBLOCK so that a FIFO or device with the file's name cannot hold the thread
    // in open(); only a regular file counts as a ROM file.
    const int fd = ::open(fileName, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;

    bool ok = false;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) {
        // A chunk that runs past the end of the image loads only what fits, and fails.
        const long room = kImageSize - loadAddress;
        const long wanted = size < room ? size : room;
        const long got = readFully(fd, image + loadAddress, wanted);
        ok = got == size;
    }
    ::close(fd);
    return ok;
}

}  // namespace

bool ArcadeMachine::loadChunk(const char* fileName, int loadAddress, int size) {
    // The file is found whatever the case of its name; a failure is reported under
    // the name the table gives.
    const bool ok = fileName != nullptr &&
                    readChunk(memory.get(), findRomFile(fileName).c_str(), loadAddress, size);
    if (!ok) missingFileNames.emplace_back(fileName != nullptr ? fileName : "");
    return ok;
}

}  // namespace zoop
