// The ROM chunk loader: which file, where in the image, and whether it was whole.
#include <string>
#include <vector>

#include "machine/arcade_machine.h"
#include "machine/printable_text.h"
#include "machine/rom_sources.h"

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

}  // namespace

bool ArcadeMachine::loadChunkFrom(RomSources& sources, const char* fileName, int loadAddress,
                                  int size) {
    // A failure is reported under the name the table gives.
    bool ok = false;
    const long wanted = roomFor(loadAddress, size);
    // A program that is ending reads no more files (its set is never used), so a
    // slow folder does not hold up its exit by more than the file being read.
    if (fileName != nullptr && wanted >= 0 && !stopRequested()) {
        const long got = sources.read(fileName, memory.get() + loadAddress, wanted, romProblems);
        ok = got == size;
        if (got >= 0 && got < wanted) {
            romProblems.push_back(printableText(fileName) + " is too short: " + sources.source() +
                                  " holds " + std::to_string(got) + " bytes, " +
                                  std::to_string(size) + " are needed");
        }
    }
    if (!ok) missingFileNames.emplace_back(fileName != nullptr ? fileName : "");
    return ok;
}

bool ArcadeMachine::loadChunk(const char* fileName, int loadAddress, int size) {
    RomSources sources({fileName != nullptr ? fileName : ""}, [this] { return stopRequested(); });
    return loadChunkFrom(sources, fileName, loadAddress, size);
}

bool ArcadeMachine::loadRomTable(std::span<const RomChunk> chunks) {
    std::vector<std::string> names;
    for (const RomChunk& chunk : chunks) {
        names.emplace_back(chunk.fileName != nullptr ? chunk.fileName : "");
    }
    // Listed, indexed, read, and given back when the load is done.
    RomSources sources(names, [this] { return stopRequested(); });
    bool complete = true;
    for (const RomChunk& chunk : chunks) {
        complete = loadChunkFrom(sources, chunk.fileName, chunk.loadAddress, chunk.size) &&
                   complete;
    }
    return complete;
}

}  // namespace zoop
