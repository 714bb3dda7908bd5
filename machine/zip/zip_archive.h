// A zip archive read for its entries: the central directory (zip64 too) walked once,
// entries stored or deflated (zlib's inflate) read whole and checked against their
// CRC-32 and size. Every size, offset and count the file states is checked against
// the file's own length before it is used, and no entry larger than kMaxEntryBytes is
// inflated, so a hostile archive costs at most that much work and a fixed amount of
// memory. An archive behind bytes its offsets do not count (a program in front) is read
// by the distance between where its directory is and where it says it is.
//
//     ZipArchive archive;
//     if (!archive.open("set.zip")) report(archive.error());
//     archive.forEachEntry([&](const ZipEntry& entry) { ...; return true; }, stop);
//     long got = archive.read(entry, image, 0x1000, stop);  // -1: archive.error() says why
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace zoop {

struct ZipEntry {
    std::string_view name;  // as stored, folders separated by '/'; valid during the visit only
    uint16_t flags = 0;
    uint16_t method = 0;  // 0 stored, 8 deflated
    uint32_t crc = 0;
    uint64_t compressedSize = 0;
    uint64_t size = 0;
    uint64_t localHeaderOffset = 0;
};

// Asked now and then during long work; true ends it (the work then fails).
using StopCheck = std::function<bool()>;

class ZipArchive {
public:
    // The largest entry read; a larger size field is refused unread.
    static constexpr uint64_t kMaxEntryBytes = 16u << 20;

    // Whether this build reads zip archives at all (machine/zip/zip_archive_none.cpp: no).
    static bool supported();

    // Opens the archive and finds its central directory; false, with error() saying
    // why, for a file that is not a readable zip archive.
    bool open(const std::filesystem::path& path);
    // Calls visit once per entry of the central directory, in its order, until visit
    // returns false. False (error() says why) when the directory is damaged or stop
    // asked for the end; the entries visited until then stay visited.
    bool forEachEntry(const std::function<bool(const ZipEntry&)>& visit, const StopCheck& stop);
    // Reads the entry whole: its first capacity bytes into buffer, the rest only
    // checked; returns the bytes delivered (fewer when the entry is shorter), or -1
    // with error() set when the entry is damaged, not what its headers say, of a kind
    // not read here, or stop asked for the end.
    long read(const ZipEntry& entry, uint8_t* buffer, long capacity, const StopCheck& stop);

    uint64_t entryCount() const { return entries; }
    const std::string& error() const { return problem; }

private:
    bool fail(std::string text);
    bool readAt(uint64_t offset, void* target, size_t count);
    bool findDirectory();
    bool readZip64End(uint64_t locatorAt);
    bool directoryStartsAt(uint64_t offset);
    long readStored(const ZipEntry& entry, uint64_t dataAt, uint8_t* buffer, long capacity,
                    const StopCheck& stop);
    long readDeflated(const ZipEntry& entry, uint64_t dataAt, uint8_t* buffer, long capacity,
                      const StopCheck& stop);

    std::ifstream file;
    uint64_t fileSize = 0;
    uint64_t entries = 0;
    uint64_t directoryAt = 0;
    uint64_t directorySize = 0;
    uint64_t frontBytes = 0;  // bytes before the archive that its offsets do not count
    std::string problem;
};

}  // namespace zoop
