// Where one load of a ROM set finds its files: the current directory, listed once, and
// the zip archives there, each one's central directory read once, and only the entries
// whose names the set asks for kept. Nothing of it outlives the load.
//
//     RomSources sources({"quarble.6E", "quarble.6F"}, [&] { return stopRequested(); });
//     long got = sources.read("quarble.6E", image, 0x1000, problems);  // -1: not found
//
// A name is looked for as a file first: spelled exactly as the table spells it, else the
// least other spelling (ASCII letters in any case) in byte order. Only when nothing at
// all of that name is in the folder (no file, folder or link in any spelling) is it
// looked for in the archives (files ending in ".zip" in any case, in byte order of their
// names), as an entry whose last path part is the name: an exact spelling in any archive
// first, else the first archive holding another spelling, the least spelling there.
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
    // the bytes read, or -1. Why an archive or an entry was refused is added to
    // problems, each damaged archive once per load.
    long read(std::string_view tableName, uint8_t* buffer, long capacity,
              std::vector<std::string>& problems);

private:
    struct ArchiveEntry {
        size_t archive = 0;  // index into archives
        ZipEntry entry;      // its name points into `name`
        std::string name;
    };
    struct Wanted {
        std::string tableName;
        bool anythingExact = false;           // something of the exact name is in the folder
        bool fileExact = false;               // a regular file of the exact name
        std::filesystem::path otherSpelling;  // the least other spelling of a regular file
        bool foundInFolder = false;
        std::unique_ptr<ArchiveEntry> exactEntry, otherEntry;
    };

    void listFolder();
    void indexArchives(std::vector<std::string>& problems);
    void consider(size_t archive, const ZipEntry& entry);
    void forget(size_t archive);

    StopCheck stop;
    std::unordered_map<std::string, Wanted> wanted;  // by the name in lower case
    std::vector<std::filesystem::path> archives;     // in byte order of their names
    bool archivesIndexed = false;
};

}  // namespace zoop
