// Cost of one Pellorin frame: a few changed cells, every cell changed, and a whole
// frame of the demo program (two time slices of emulation plus the drawing).
#include "bench/frame_bench_rig.h"
#include "boards/common/tile_sprite_frame.h"
#include "boards/pellorin/pellorin_board.h"
#include "boards/pellorin/pellorin_sheets.h"
#include "shell/probe_sheet.h"

namespace {

using zoop::PellorinBoard;
namespace sheets = zoop::pellorin;

constexpr int kSlotsInPlay = 8;
constexpr int kVideoCells = PellorinBoard::kVideoRamEnd - PellorinBoard::kVideoRam;

struct PellorinRig : zoop::bench::FrameRig<PellorinBoard> {
    PellorinRig() {
        display.presentSurface = zoop::Surface(64, 56);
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
            board.writeByte(address + 1, slot | (slot & 3) << 6);
            board.writeByte(address + 2, slot);
            board.writeByte(address + 3, 30 + 25 * slot);
        }
    }
};

// Only a change is listed: every write here changes its cell.
void writeCells(PellorinBoard& board, int count, int round) {
    zoop::bench::writeSpreadCells(board, PellorinBoard::kVideoRam, kVideoCells, count, round);
}

void BM_PellorinFrameFewCells(benchmark::State& state) {
    PellorinRig rig;
    zoop::bench::benchCellFrames(state, rig, 8, writeCells);
}
BENCHMARK(BM_PellorinFrameFewCells);

void BM_PellorinFrameAllCells(benchmark::State& state) {
    PellorinRig rig;
    zoop::bench::benchCellFrames(state, rig, kVideoCells, writeCells);
}
BENCHMARK(BM_PellorinFrameAllCells);

// One drawn frame of the demo program in play: two slices of 20000 T-states, past
// drawing the screen.
void BM_PellorinDemoFrame(benchmark::State& state) {
    PellorinRig rig;
    zoop::bench::benchDemoFrames(state, rig, ZOOP_DEMO_DIR "/pellorin",
                                 {.warmUpSlices = 100, .slicesPerFrame = 2});
}
BENCHMARK(BM_PellorinDemoFrame);

}  // namespace
