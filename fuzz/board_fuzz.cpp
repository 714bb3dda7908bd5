// The processor on each listed board's memory map, from arbitrary state: the fuzzer's
// bytes choose the board, the registers, how many instructions run and where the
// slices end, and fill the memory image. The board draws its frames into a Display of
// its own program's surfaces and real sheets. The sanitizers catch any access outside
// the memory image, a surface or a sheet.
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "boards/board_table.h"
#include "fuzz/fuzz_input.h"
#include "raster/display.h"
#include "raster/pacing.h"
#include "shell/host/bitmap_decode.h"

namespace {

using zoop::fuzz::FuzzInput;

// Time that moves only when asked; sleeping returns at once.
class StillClock final : public zoop::MillisecondClock {
public:
    uint32_t tickCount() override { return ticks += 20; }
    void sleep(uint32_t) override {}

private:
    uint32_t ticks = 0;
};

constexpr int kMaxSteps = 8192;

// The decoded font and sheets of each listed board, decoded once.
struct Sheets {
    zoop::Surface font, tiles, sprites;
};

zoop::Surface decoded(const zoop::ResourceTable& resources, int id) {
    zoop::Surface surface;
    std::string error;
    if (const zoop::BitmapResource* bitmap = resources.findBitmap(id)) {
        zoop::decodeBitmap(bitmap->bytes, surface, error);
    }
    return surface;
}

const std::vector<Sheets>& boardSheets() {
    static const std::vector<Sheets> sheets = [] {
        std::vector<Sheets> made;
        for (const zoop::BoardDescriptor& entry : zoop::kBoardTable) {
            const zoop::ResourceTable& resources = entry.resources();
            made.push_back({decoded(resources, entry.program->fontBitmapId),
                            decoded(resources, entry.program->firstSheetBitmapId),
                            decoded(resources, entry.program->secondSheetBitmapId)});
        }
        return made;
    }();
    return sheets;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto boards = std::span<const zoop::BoardDescriptor>(zoop::kBoardTable);
    FuzzInput in(data, size);
    const size_t index = static_cast<size_t>(in.byte()) % boards.size();
    const zoop::BoardDescriptor& entry = boards[index];
    const zoop::ProgramTable& program = *entry.program;

    std::unique_ptr<zoop::ArcadeMachine> board = entry.makeBoard();
    StillClock clock;
    zoop::FramePacer pacer(clock, [] {});
    zoop::Display display;
    const Sheets& sheets = boardSheets()[index];
    display.fontSurface = sheets.font;
    display.tileSheet = sheets.tiles;
    display.spriteSheet = sheets.sprites;
    display.presentSurface = zoop::Surface(program.present.width, program.present.height);
    display.backgroundSurface = zoop::Surface(program.background.width, program.background.height);
    if (program.composite.exists()) {
        display.compositeSurface = zoop::Surface(program.composite.width, program.composite.height);
    }
    display.pacer = &pacer;
    board->attachDisplay(display);
    if (entry.prepareSheets) entry.prepareSheets(*board, display);
    board->reset();

    // Registers, flags and interrupt state.
    zoop::Z80& z = *board;
    z.regA = in.byte();
    z.regB = in.byte();
    z.regC = in.byte();
    z.regDE = in.word();
    z.regHL = in.word();
    z.unpackF(in.byte());
    z.altAF = in.word();
    z.altBC = in.word();
    z.altDE = in.word();
    z.altHL = in.word();
    z.regIX = in.word();
    z.regIY = in.word();
    z.regSP = in.word();
    z.regPC = in.word();
    z.regI = in.byte();
    z.refreshBit7 = in.byte() & 0x80;
    const int flipFlops = in.byte();
    z.iff1 = flipFlops & 1;
    z.iff2 = (flipFlops >> 1) & 1;
    z.interruptMode = (flipFlops >> 2) % 3;
    const int steps = in.word() % kMaxSteps + 1;
    // A slice also ends after this many instructions, so that short runs reach the
    // board's hook and its frames too.
    const int stepsPerSlice = (in.byte() + 1) * 8;

    // The rest fills the memory image, repeated.
    const auto image = in.rest();
    if (!image.empty()) {
        for (size_t at = 0; at < 0x10000; at += image.size()) {
            std::memcpy(board->memory.get() + at, image.data(),
                        std::min(image.size(), 0x10000 - at));
        }
    }

    int sliceCounter = -board->sliceCycles;
    for (int i = 1; i <= steps; ++i) {
        sliceCounter += board->step(sliceCounter);
        if (sliceCounter >= 0 || i % stepsPerSlice == 0) {
            sliceCounter = (sliceCounter >= 0 ? sliceCounter : 0) + board->interruptCheck() -
                           board->sliceCycles;
        }
    }
    return 0;
}
