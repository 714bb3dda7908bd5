// The ROM chunk loader: which file, where in the image, and whether it was whole.
#include "machine/arcade_machine.h"
#include "machine/rom_file.h"
#include "machine/rom_file_lookup.h"

namespace zoop {

namespace {

constexpr long kImageSize = 0x10000;

// True only when exactly size bytes of fileName landed in the image at loadAddress.
bool readChunk(uint8_t* image, const char* fileName, int loadAddress, int size) {
    if (fileName == nullptr || loadAddress < 0 || loadAddress >= kImageSize || size < 0) {
        return false;
    }
    // A chunk that runs past the end of the image loads only what fits, and fails.
    const long room = kImageSize - loadAddress;
    const long wanted = size < room ? size : room;
    return readRomFile(fileName, image + loadAddress, wanted) == size;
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

bool ArcadeMachine::loadRomTable(std::span<const RomChunk> chunks) {
    bool complete = true;
    for (const RomChunk& chunk : chunks) {
        complete = loadChunk(chunk.fileName, chunk.loadAddress, chunk.size) && complete;
    }
    return complete;
}

}  // namespace zoop
