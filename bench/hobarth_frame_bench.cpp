// Cost of one Hobarth frame: a few written cells, every cell written, and a whole
// frame of the demo program (two time slices of emulation plus the drawing).
#include "bench/frame_bench_rig.h"
#include "boards/common/tile_sprite_frame.h"
#include "boards/hobarth/hobarth_board.h"
#include "boards/hobarth/hobarth_sheets.h"
#include "shell/probe_sheet.h"

namespace {

using zoop::HobarthBoard;
namespace sheets = zoop::hobarth;

constexpr int kSlotsInPlay = 8;
constexpr int kVideoCells = HobarthBoard::kVideoRamEnd - HobarthBoard::kVideoRam;

struct HobarthRig : zoop::bench::FrameRig<HobarthBoard> {
    HobarthRig() {
        display.presentSurface = zoop::Surface(64, 64);
        display.backgroundSurface = zoop::Surface(64, 64);
        display.compositeSurface = zoop::Surface(64, 64);
        display.tileSheet = zoop::makeProbeSheet(sheets::kTileSheetId, sheets::kTileSheetWidth,
                                                 sheets::kTileSheetHeight);
        display.spriteSheet = zoop::makeProbeSheet(
            sheets::kSpriteSheetId, sheets::kSpriteSheetWidth, sheets::kSpriteSheetHeight);
        // Eight sprites on screen, the other slots empty, as in play.
        for (int slot = 0; slot < zoop::kSpriteSlots; ++slot) {
            const int address = zoop::kSpriteTable + zoop::kSpriteSlotBytes * slot;
            const bool shown = slot < kSlotsInPlay;
            board.writeByte(address, shown ? 20 + 25 * slot : 0);
            board.writeByte(address + 1, slot | (slot & 1) << 7);
            board.writeByte(address + 2, slot);
            board.writeByte(address + 3, 30 + 25 * slot);
        }
    }
};

void writeCells(HobarthBoard& board, int count, int round) {
    zoop::bench::writeSpreadCells(board, HobarthBoard::kVideoRam, kVideoCells, count, round);
}

void BM_HobarthFrameFewCells(benchmark::State& state) {
    HobarthRig rig;
    zoop::bench::benchCellFrames(state, rig, 8, writeCells);
}
BENCHMARK(BM_HobarthFrameFewCells);

void BM_HobarthFrameAllCells(benchmark::State& state) {
    HobarthRig rig;
    zoop::bench::benchCellFrames(state, rig, kVideoCells, writeCells);
}
BENCHMARK(BM_HobarthFrameAllCells);

// One drawn frame of the demo program in play: two slices of 4000 T-states, past
// drawing the screen.
void BM_HobarthDemoFrame(benchmark::State& state) {
    HobarthRig rig;
    zoop::bench::benchDemoFrames(state, rig, ZOOP_DEMO_DIR "/hobarth",
                                 {.warmUpSlices = 100, .slicesPerFrame = 2});
}
BENCHMARK(BM_HobarthDemoFrame);

}  // namespace
