// Where one load of a ROM set finds its files: the current directory, listed once, and
// the zip archives there, each one's central directory read once, and only the entries
// whose names the set asks for kept. Nothing of it outlives the load.
//
//     RomSources sources({"quarble.6E", "quarble.6F"}, [&] { return stopRequested(); });
//     long got = sources.read("quarble.6E", image, 0x1000, problems);  // -1: not found
//
// A name is looked for as a file first: spelled exactly as the table spells it, else the
// other spellings (ASCII letters in any case) in byte order. A name that is not a
// readable file (a folder, a link to nothing, a FIFO) is passed over and named in the
// problems. When no spelling is a readable file, the name is looked for in the archives
// (files ending in ".zip" in any case, in byte order of their names), as an entry whose
// last path part is the name: an exact spelling in any archive first, else the first
// archive holding another spelling, the least spelling there. An archive holding one of
// the set's names twice (in one spelling, in any folders) is refused whole, named.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "machine/zip/zip_archive.h"

namespace zoop {

class RomSources {
public:
    RomSources(const std::vector<std::string>& tableNames, StopCheck stop);

    // Reads up to capacity bytes of the file the table calls tableName into buffer:
    // the bytes read, or -1. Why an archive or an entry was refused, or a name passed
    // over, is added to problems, each damaged archive once per load. source(), after
    // a read that delivered bytes, says where they came from ("quarble.6e", "roms/
    // quarble.6E in set.zip"), printable.
    long read(std::string_view tableName, uint8_t* buffer, long capacity,
              std::vector<std::string>& problems);
    const std::string& source() const { return lastSource; }

private:
    struct ArchiveEntry {
        size_t archive = 0;  // index into archives
        ZipEntry entry;      // its name points into `name`
        std::string name;
    };
    struct Wanted {
        std::string tableName;
        // Whatever the folder holds under the name: the exact spelling first, then the
        // others in byte order.
        std::vector<std::filesystem::path> inFolder;
        std::unique_ptr<ArchiveEntry> exactEntry, otherEntry;
    };

    void listFolder();
    void indexArchives(std::vector<std::string>& problems);
    Wanted* wantedFor(std::string_view lastPart);
    void consider(size_t archive, const ZipEntry& entry);
    void forget(size_t archive);

    StopCheck stop;
    std::unordered_map<std::string, Wanted> wanted;  // by the name in lower case
    std::vector<std::filesystem::path> archives;     // in byte order of their names
    bool archivesIndexed = false;
    std::string lastSource;
};

}  // namespace zoop
