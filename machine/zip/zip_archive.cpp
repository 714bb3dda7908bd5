#include "machine/zip/zip_archive.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <utility>

namespace zoop {

namespace {

constexpr uint32_t kEndSignature = 0x06054b50;
constexpr uint32_t kZip64EndSignature = 0x06064b50;
constexpr uint32_t kZip64LocatorSignature = 0x07064b50;
constexpr uint32_t kDirectorySignature = 0x02014b50;
constexpr uint32_t kLocalSignature = 0x04034b50;
constexpr size_t kEndBytes = 22;
constexpr size_t kLocatorBytes = 20;
constexpr size_t kZip64EndBytes = 56;
constexpr size_t kDirectoryBytes = 46;
constexpr size_t kLocalBytes = 30;
constexpr size_t kMaxComment = 0xFFFF;
constexpr uint32_t kMore = 0xFFFFFFFF;  // a 32-bit field whose value is in the zip64 extra
constexpr size_t kBlock = 1 << 16;
// The central directory is read through a window that holds the largest record
// (46 bytes and three fields of up to 64 KB).
constexpr size_t kDirectoryWindow = 1 << 18;
constexpr uint64_t kEntriesPerStopCheck = 4096;

// Zip fields are little-endian and need not be aligned, so they are put together byte by byte:
// 0x50 then 0x4B gives 0x4B50.
uint16_t get16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t get32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | (static_cast<uint32_t>(p[1]) << 8) |
           (static_cast<uint32_t>(p[2]) << 16) | (static_cast<uint32_t>(p[3]) << 24);
}
uint64_t get64(const uint8_t* p) {
    return static_cast<uint64_t>(get32(p)) | (static_cast<uint64_t>(get32(p + 4)) << 32);
}

bool stopped(const StopCheck& stop) { return stop && stop(); }

// Takes the zip64 extra field's values for the 32-bit fields that hold 0xFFFFFFFF, in
// the order the format gives them; false when the extra does not hold them.
bool takeZip64Extra(const uint8_t* extra, size_t length, ZipEntry& entry, bool wantSize,
                    bool wantCompressed, bool wantOffset) {
    // The extra field is a chain of records, each a 2-byte id, a 2-byte length and that many
    // bytes. A record that claims more than is left ends the walk.
    for (size_t at = 0; at + 4 <= length;) {
        const uint16_t id = get16(extra + at);
        const size_t size = get16(extra + at + 2);
        if (at + 4 + size > length) break;
        if (id == 0x0001) {
            const uint8_t* field = extra + at + 4;
            size_t left = size;
            for (auto [want, target] : {std::pair{wantSize, &entry.size},
                                        std::pair{wantCompressed, &entry.compressedSize},
                                        std::pair{wantOffset, &entry.localHeaderOffset}}) {
                // Only values missing from the 32-bit fields take up space here: when just the
                // offset is wanted, its 8 bytes come first, not after two sizes.
                if (!want) continue;
                if (left < 8) return false;
                *target = get64(field);
                field += 8;
                left -= 8;
            }
            return true;
        }
        at += 4 + size;
    }
    // With no zip64 record the 32-bit values stand, provided none of them was marked as held here.
    return !(wantSize || wantCompressed || wantOffset);
}

}  // namespace

bool ZipArchive::supported() { return true; }

// Returns false so that a bool method can return the call itself; the methods that return long
// write `fail(...), -1`, where the comma drops the false.
bool ZipArchive::fail(std::string text) {
    problem = std::move(text);
    return false;
}

bool ZipArchive::readAt(uint64_t offset, void* target, size_t count) {
    // Subtracting after the first test avoids a sum that could wrap: with fileSize 100 and offset
    // 90, a count of 11 is refused because 10 bytes are left.
    if (offset > fileSize || count > fileSize - offset) return false;
    // An earlier read that failed leaves the stream's error flags set, and the seek and read below
    // would then fail too.
    file.clear();
    file.seekg(static_cast<std::streamoff>(offset));
    file.read(static_cast<char*>(target), static_cast<std::streamsize>(count));
    return file && static_cast<size_t>(file.gcount()) == count;
}

bool ZipArchive::open(const std::filesystem::path& path) {
    file.open(path, std::ios::binary);
    if (!file) return fail("cannot be opened");
    file.seekg(0, std::ios::end);
    const std::streamoff end = file.tellg();
    if (end < 0) return fail("cannot be read");
    fileSize = static_cast<uint64_t>(end);
    return findDirectory();
}

bool ZipArchive::findDirectory() {
    if (fileSize < kEndBytes) return fail("too short for a zip archive");
    // The end record is the last thing in the file but for its comment.
    const uint64_t tailSize = std::min<uint64_t>(fileSize, kEndBytes + kMaxComment);
    std::vector<uint8_t> tail(tailSize);
    if (!readAt(fileSize - tailSize, tail.data(), tail.size())) return fail("cannot be read");
    size_t at = tail.size() - kEndBytes + 1;
    bool found = false;
    while (at-- > 0) {
        if (get32(&tail[at]) == kEndSignature &&
            at + kEndBytes + get16(&tail[at + 20]) <= tail.size()) {
            found = true;
            break;
        }
    }
    if (!found) return fail("no end of central directory record");
    const uint8_t* end = &tail[at];
    const uint64_t endAt = fileSize - tailSize + at;
    if (get16(end + 4) != 0 || get16(end + 6) != 0 || get16(end + 8) != get16(end + 10)) {
        return fail("spans several disks");
    }
    entries = get16(end + 10);
    directorySize = get32(end + 12);
    directoryAt = get32(end + 16);
    uint64_t directoryLimit = endAt;
    if (endAt >= kLocatorBytes) {
        uint8_t locator[kLocatorBytes];
        if (readAt(endAt - kLocatorBytes, locator, sizeof locator) &&
            get32(locator) == kZip64LocatorSignature) {
            uint64_t recordAt = get64(locator + 8);
            // With bytes in front that its offsets do not count, the record stands just
            // before its locator instead.
            const uint64_t before = endAt - kLocatorBytes;
            if (!readZip64End(recordAt)) {
                if (before < kZip64EndBytes || before - kZip64EndBytes <= recordAt) return false;
                recordAt = before - kZip64EndBytes;
                if (!readZip64End(recordAt)) return false;
            }
            directoryLimit = recordAt;
        }
    }
    // An archive with a program in front of it (a self-extracting one, or one made by
    // `cat stub set.zip`) whose offsets count from the start of the archive itself: the
    // directory then ends where the end record starts, and the distance between where
    // it is and where it says it is applies to every offset, as unzip reads it.
    if (entries > 0 && !directoryStartsAt(directoryAt) && directoryLimit >= directorySize) {
        const uint64_t expected = directoryLimit - directorySize;
        if (expected > directoryAt && directoryStartsAt(expected)) {
            frontBytes = expected - directoryAt;
            directoryAt = expected;
        }
    }
    if (directoryAt > directoryLimit || directorySize > directoryLimit - directoryAt) {
        return fail("its central directory lies outside the file");
    }
    if (entries > directorySize / kDirectoryBytes) {
        return fail("more entries than its central directory can hold");
    }
    return true;
}

bool ZipArchive::directoryStartsAt(uint64_t offset) {
    uint8_t signature[4];
    return readAt(offset, signature, sizeof signature) && get32(signature) == kDirectorySignature;
}

// Replaces the three values taken from the 16-bit and 32-bit fields with the 64-bit ones, so it
// must run after those are stored and before they are checked.
bool ZipArchive::readZip64End(uint64_t recordAt) {
    uint8_t record[kZip64EndBytes];
    if (!readAt(recordAt, record, sizeof record) || get32(record) != kZip64EndSignature) {
        return fail("no zip64 end of central directory record where its locator says");
    }
    if (get32(record + 16) != 0 || get32(record + 20) != 0 ||
        get64(record + 24) != get64(record + 32)) {
        return fail("spans several disks");
    }
    entries = get64(record + 32);
    directorySize = get64(record + 40);
    directoryAt = get64(record + 48);
    return true;
}

bool ZipArchive::forEachEntry(const std::function<bool(const ZipEntry&)>& visit,
                              const StopCheck& stop) {
    std::vector<uint8_t> window(kDirectoryWindow);
    uint64_t windowAt = directoryAt;  // the directory offset of window[0]
    size_t have = 0, at = 0;
    // Makes the next count bytes of the directory available at window[at].
    auto ensure = [&](size_t count) {
        if (at + count <= have) return true;
        std::memmove(window.data(), window.data() + at, have - at);
        windowAt += at;
        have -= at;
        at = 0;
        const uint64_t left = directoryAt + directorySize - (windowAt + have);
        const size_t more = static_cast<size_t>(std::min<uint64_t>(window.size() - have, left));
        if (more > 0 && !readAt(windowAt + have, window.data() + have, more)) return false;
        have += more;
        return count <= have;
    };
    for (uint64_t i = 0; i < entries; ++i) {
        if (i % kEntriesPerStopCheck == 0 && stopped(stop)) return fail("stopped");
        if (!ensure(kDirectoryBytes) || get32(&window[at]) != kDirectorySignature) {
            return fail("its central directory is damaged at entry " + std::to_string(i));
        }
        const uint8_t* record = &window[at];
        const size_t nameLength = get16(record + 28), extraLength = get16(record + 30),
                     commentLength = get16(record + 32);
        const size_t recordLength = kDirectoryBytes + nameLength + extraLength + commentLength;
        if (!ensure(recordLength)) {
            return fail("its central directory is cut short at entry " + std::to_string(i));
        }
        record = &window[at];
        ZipEntry entry;
        entry.flags = get16(record + 8);
        entry.method = get16(record + 10);
        entry.crc = get32(record + 16);
        entry.compressedSize = get32(record + 20);
        entry.size = get32(record + 24);
        entry.localHeaderOffset = get32(record + 42);
        entry.name = std::string_view(reinterpret_cast<const char*>(record + kDirectoryBytes),
                                      nameLength);
        if (!takeZip64Extra(record + kDirectoryBytes + nameLength, extraLength, entry,
                            entry.size == kMore, entry.compressedSize == kMore,
                            entry.localHeaderOffset == kMore)) {
            return fail("entry " + std::to_string(i) + " lacks its zip64 sizes");
        }
        entry.localHeaderOffset = entry.localHeaderOffset > UINT64_MAX - frontBytes
                                      ? UINT64_MAX
                                      : entry.localHeaderOffset + frontBytes;
        at += recordLength;
        if (!visit(entry)) return true;
    }
    return true;
}

// Returns the number of bytes put in buffer, at most capacity, or -1. An entry longer than
// capacity is still decoded to its end, because the CRC covers all of it. The CRC is compared
// last, so buffer may have been written to when -1 comes back.
long ZipArchive::read(const ZipEntry& entry, uint8_t* buffer, long capacity,
                      const StopCheck& stop) {
    if (capacity < 0) capacity = 0;
    if (entry.flags & 0x0001) return fail("is encrypted"), -1;
    if (entry.method != 0 && entry.method != 8) {
        return fail("is compressed with method " + std::to_string(entry.method) +
                    ", which is not read here"),
               -1;
    }
    if (entry.size > kMaxEntryBytes) {
        return fail("is larger than " + std::to_string(kMaxEntryBytes >> 20) +
                    " MB, more than any ROM file"),
               -1;
    }
    uint8_t local[kLocalBytes];
    if (entry.localHeaderOffset >= directoryAt ||
        !readAt(entry.localHeaderOffset, local, sizeof local) || get32(local) != kLocalSignature) {
        return fail("is damaged (no local header where the directory says)"), -1;
    }
    const size_t nameLength = get16(local + 26), extraLength = get16(local + 28);
    std::string localName(nameLength, '\0');
    // The full stored name, folders included, must match the directory's, which shows that the
    // offset leads to the same entry.
    if (!readAt(entry.localHeaderOffset + kLocalBytes, localName.data(), nameLength) ||
        localName != entry.name) {
        return fail("is damaged (its local header names another entry)"), -1;
    }
    // The local header has an extra field of its own whose length can differ from the directory's,
    // so the start of the data comes from the local lengths.
    const uint64_t dataAt = entry.localHeaderOffset + kLocalBytes + nameLength + extraLength;
    // dataAt is tested first so that the subtraction cannot wrap below zero.
    if (dataAt > directoryAt || entry.compressedSize > directoryAt - dataAt) {
        return fail("is damaged (its data runs into the central directory)"), -1;
    }
    return entry.method == 0 ? readStored(entry, dataAt, buffer, capacity, stop)
                             : readDeflated(entry, dataAt, buffer, capacity, stop);
}

long ZipArchive::readStored(const ZipEntry& entry, uint64_t dataAt, uint8_t* buffer, long capacity,
                            const StopCheck& stop) {
    // Stored data is not compressed, so its two sizes must agree.
    if (entry.compressedSize != entry.size) {
        return fail("does not hold the " + std::to_string(entry.size) +
                    " bytes its size field says"),
               -1;
    }
    std::vector<uint8_t> block(kBlock);
    // This call gives the CRC's starting value, 0, which is also what an entry of no bytes must
    // have in its crc field.
    uLong crc = crc32(0, nullptr, 0);
    for (uint64_t done = 0; done < entry.size;) {
        if (stopped(stop)) return fail("was not read to its end (stopped)"), -1;
        const size_t count = static_cast<size_t>(std::min<uint64_t>(kBlock, entry.size - done));
        if (!readAt(dataAt + done, block.data(), count)) return fail("is cut short"), -1;
        crc = crc32(crc, block.data(), static_cast<uInt>(count));
        // With 100000 bytes and a capacity of 70000, the first block copies 65536 and the second
        // 4464 of its 34464; later blocks would only feed the CRC.
        if (done < static_cast<uint64_t>(capacity)) {
            const size_t into = static_cast<size_t>(
                std::min<uint64_t>(count, static_cast<uint64_t>(capacity) - done));
            std::memcpy(buffer + done, block.data(), into);
        }
        done += count;
    }
    if (crc != entry.crc) return fail("is damaged (CRC error)"), -1;
    return static_cast<long>(std::min<uint64_t>(entry.size, static_cast<uint64_t>(capacity)));
}

long ZipArchive::readDeflated(const ZipEntry& entry, uint64_t dataAt, uint8_t* buffer,
                              long capacity, const StopCheck& stop) {
    z_stream stream{};
    // Negative window bits select raw deflate, as zip data carries no zlib header or trailer.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return fail("cannot be inflated"), -1;
    // Frees inflate's state on each return below, and is made only once inflateInit2 has
    // succeeded.
    struct Ender {
        z_stream& stream;
        ~Ender() { inflateEnd(&stream); }
    } ender{stream};
    std::vector<uint8_t> in(kBlock), out(kBlock);
    uint64_t readIn = 0, produced = 0;
    uLong crc = crc32(0, nullptr, 0);
    const std::string tooLong = "does not hold the " + std::to_string(entry.size) +
                                " bytes its size field says";
    for (;;) {
        if (stopped(stop)) return fail("was not read to its end (stopped)"), -1;
        if (stream.avail_in == 0 && readIn < entry.compressedSize) {
            const size_t count = static_cast<size_t>(
                std::min<uint64_t>(kBlock, entry.compressedSize - readIn));
            if (!readAt(dataAt + readIn, in.data(), count)) return fail("is cut short"), -1;
            readIn += count;
            stream.next_in = in.data();
            stream.avail_in = static_cast<uInt>(count);
        }
        // Never more than one byte past the size field: enough to know it lies.
        const uint64_t room = entry.size + 1 - produced;
        // produced is at most entry.size here, so room is at least 1. Even an empty entry gives
        // inflate output space while it reaches the end of its stream.
        stream.next_out = out.data();
        stream.avail_out = static_cast<uInt>(std::min<uint64_t>(kBlock, room));
        const uInt before = stream.avail_out, inputBefore = stream.avail_in;
        const int status = inflate(&stream, Z_NO_FLUSH);
        const size_t count = before - stream.avail_out;
        const bool moved = count > 0 || stream.avail_in != inputBefore;
        // Z_BUF_ERROR only means that inflate could not go on with what it had; the test at the
        // end of the loop decides whether more input can help.
        if (status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR) {
            return fail(std::string("is damaged (") +
                        (stream.msg != nullptr ? stream.msg : "bad deflate data") + ")"),
                   -1;
        }
        crc = crc32(crc, out.data(), static_cast<uInt>(count));
        if (produced < static_cast<uint64_t>(capacity)) {
            const size_t into = static_cast<size_t>(
                std::min<uint64_t>(count, static_cast<uint64_t>(capacity) - produced));
            std::memcpy(buffer + produced, out.data(), into);
        }
        produced += count;
        if (produced > entry.size) return fail(tooLong), -1;
        if (status == Z_STREAM_END) break;
        // A turn that moved nothing, with input still waiting or none left to load, would repeat
        // forever. If the input is used up but more remains in the file, the next turn loads it.
        if (!moved && (stream.avail_in > 0 || readIn == entry.compressedSize)) {
            return fail("is damaged (its deflate data ends early)"), -1;
        }
    }
    // The loop has already refused output that is too long, so this catches a stream that ends
    // short of its size field.
    if (produced != entry.size) return fail(tooLong), -1;
    if (crc != entry.crc) return fail("is damaged (CRC error)"), -1;
    return static_cast<long>(std::min<uint64_t>(produced, static_cast<uint64_t>(capacity)));
}

}  // namespace zoop
