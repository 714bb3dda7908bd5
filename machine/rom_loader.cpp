// The ROM chunk loader: which file, where in the image, and whether it was whole.
#include <filesystem>
#include <system_error>

#include "machine/arcade_machine.h"
#include "machine/rom_archive.h"
#include "machine/rom_file.h"
#include "machine/rom_file_lookup.h"

namespace zoop {

namespace {

constexpr long kImageSize = 0x10000;

// How many bytes of a chunk fit in the image from its load address (a chunk that runs
// past the end loads only what fits, and fails), or -1 for a chunk that cannot be.
long roomFor(int loadAddress, int size) {
    if (loadAddress < 0 || loadAddress >= kImageSize || size < 0) return -1;
    const long room = kImageSize - loadAddress;
    return size < room ? size : room;
}

// Nothing at all of that name is in the folder: no file, folder, link or other entry.
bool nothingNamed(const std::filesystem::path& name) {
    std::error_code error;
    return std::filesystem::symlink_status(name, error).type() ==
           std::filesystem::file_type::not_found;
}

}  // namespace

bool ArcadeMachine::loadChunk(const char* fileName, int loadAddress, int size) {
    // The file is found whatever the case of its name; a failure is reported under
    // the name the table gives.
    bool ok = false;
    const long wanted = roomFor(loadAddress, size);
    if (fileName != nullptr && wanted >= 0) {
        const std::filesystem::path onDisk = findRomFile(fileName);
        uint8_t* target = memory.get() + loadAddress;
        if (nothingNamed(onDisk) && !onDisk.has_parent_path()) {
            // Not in the folder: perhaps in one of its zip archives.
            const ArchiveRead read = readRomFromArchives(fileName, target, wanted);
            if (!read.problem.empty()) romProblems.push_back(read.problem);
            ok = read.got == size;
        } else {
            ok = readRomFile(onDisk.string().c_str(), target, wanted) == size;
        }
    }
    if (!ok) missingFileNames.emplace_back(fileName != nullptr ? fileName : "");
    return ok;
}

bool ArcadeMachine::loadRomTable(std::span<const RomChunk> chunks) {
    bool complete = true;
    for (const RomChunk& chunk : chunks) {
        complete = loadChunk(chunk.fileName, chunk.loadAddress, chunk.size) && complete;
    }
    return complete;
}

}  // namespace zoop
