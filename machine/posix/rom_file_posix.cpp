// Reading a ROM file over the POSIX file calls.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "machine/rom_file.h"

namespace zoop {

namespace {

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

}  // namespace

long readRomFile(const char* path, uint8_t* buffer, long capacity) {
    // O_NONBLOCK so that a FIFO or device with the file's name cannot hold the thread
    // in open(); only a regular file counts as a ROM file.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return -1;
    long got = -1;
    struct stat info {};
    if (::fstat(fd, &info) == 0 && S_ISREG(info.st_mode)) got = readFully(fd, buffer, capacity);
    ::close(fd);
    return got;
}

}  // namespace zoop
