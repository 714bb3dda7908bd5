// Cost of one Quarble frame: a few changed cells, every cell changed, and a whole
// frame of the demo program (two time slices of emulation plus the drawing).
#include "bench/frame_bench_rig.h"
#include "boards/quarble/quarble_board.h"
#include "boards/quarble/quarble_program.h"
#include "boards/quarble/quarble_sheets.h"
#include "raster/probe_sheet.h"

namespace {

using zoop::QuarbleBoard;
namespace sheets = zoop::quarble;

struct QuarbleRig : zoop::bench::FrameRig<QuarbleBoard> {
    QuarbleRig() {
        zoop::makeFrameSurfaces(zoop::quarbleProgram, display);
        display.tileSheet = zoop::makeProbeSheet(sheets::kTileSheetId, sheets::kTileSheetWidth,
                                                 sheets::kTileSheetHeight);
        display.spriteSheet = zoop::makeProbeSheet(
            sheets::kSpriteSheetId, sheets::kSpriteSheetWidth, sheets::kSpriteSheetHeight);
        // Six sprites on screen, as in play.
        for (int slot = 1; slot <= 6; ++slot) {
            board.writeByte(QuarbleBoard::kSpriteAttributes + 2 * slot, slot << 2);
            board.writeByte(QuarbleBoard::kSpriteAttributes + 2 * slot + 1, slot);
            board.writeByte(QuarbleBoard::kSpriteCoordinates + 2 * slot, 30 * slot);
            board.writeByte(QuarbleBoard::kSpriteCoordinates + 2 * slot + 1, 30 * slot);
        }
    }
};

void changeCells(QuarbleBoard& board, int count, int round) {
    zoop::bench::writeSpreadCells(board, QuarbleBoard::kTileRam, QuarbleBoard::kVideoCells, count,
                                  round);
}

void BM_QuarbleFrameFewCells(benchmark::State& state) {
    QuarbleRig rig;
    zoop::bench::benchCellFrames(state, rig, 8, changeCells);
}
BENCHMARK(BM_QuarbleFrameFewCells);

// A frame that changes nothing: no cell written, the sprites where they were.
void BM_QuarbleFrameUnchanged(benchmark::State& state) {
    QuarbleRig rig;
    zoop::bench::benchCellFrames(state, rig, 0, changeCells);
}
BENCHMARK(BM_QuarbleFrameUnchanged);

void BM_QuarbleFrameAllCells(benchmark::State& state) {
    QuarbleRig rig;
    zoop::bench::benchCellFrames(state, rig, QuarbleBoard::kVideoCells, changeCells);
}
BENCHMARK(BM_QuarbleFrameAllCells);

// One drawn frame of the demo program in play: two slices of 60000 T-states, past
// the boot handler.
void BM_QuarbleDemoFrame(benchmark::State& state) {
    QuarbleRig rig;
    zoop::bench::benchDemoFrames(state, rig, ZOOP_DEMO_DIR "/quarble",
                                 {.warmUpSlices = 200, .slicesPerFrame = 2});
}
BENCHMARK(BM_QuarbleDemoFrame);

}  // namespace
