// Looking for a ROM file inside the zip archives of the current directory, where most
// users keep a game's ROM files. The chunk loader asks here only when no file of the
// name (in any case) is in the folder.
//
//     ArchiveRead read = readRomFromArchives("quarble.6E", image + 0x0000, 0x1000);
//     // read.got: bytes delivered, or -1; read.problem: why an archive or entry was refused
//
// machine/zip/rom_archive_libzip.cpp reads the archives with libzip; a build without it
// (ZOOP_ROM_ZIPS=OFF, the Windows build today) links machine/rom_archive_none.cpp, which
// finds nothing.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zoop {

struct ArchiveRead {
    long got = -1;        // bytes delivered; -1: no entry found, or it was refused
    std::string problem;  // empty, or what was wrong, naming the archive and the entry
};

// Reads up to capacity bytes of the entry named tableName (compared without the case of
// ASCII letters, an entry's folder inside the archive not counted) from the zip archives
// of the current directory (files ending in ".zip" in any case, taken in byte order of
// their names; the first that holds the entry is used, a spelling exactly as tableName
// first). An entry shorter than capacity delivers what it holds, as a short file does.
// A damaged archive is passed over, an entry that cannot be read whole is refused, and
// both are said in problem.
ArchiveRead readRomFromArchives(std::string_view tableName, uint8_t* buffer, long capacity);

// Whether this build looks into zip archives at all.
bool romArchivesSupported();

}  // namespace zoop
