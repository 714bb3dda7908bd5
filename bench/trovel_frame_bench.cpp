// Cost of one Trovel frame: a few changed cells, every cell changed, and a whole frame
// of the demo program (two time slices of emulation plus the drawing).
#include "bench/frame_bench_rig.h"
#include "boards/trovel/trovel_board.h"
#include "boards/trovel/trovel_program.h"
#include "boards/trovel/trovel_sheets.h"
#include "raster/probe_sheet.h"

namespace {

using zoop::TrovelBoard;
namespace trovel = zoop::trovel;

struct TrovelRig : zoop::bench::FrameRig<TrovelBoard> {
    TrovelRig() {
        zoop::makeFrameSurfaces(zoop::trovelProgram, display);
        display.tileSheet = zoop::makeProbeSheet(trovel::kTileSheetId, trovel::kTileSheetWidth,
                                                 trovel::kTileSheetHeight);
        display.spriteSheet = zoop::makeProbeSheet(
            trovel::kSpriteSheetId, trovel::kSpriteSheetWidth, trovel::kSpriteSheetHeight);
        // Six sprites on screen, as in play.
        for (int slot = 1; slot <= 6; ++slot) {
            board.writeByte(TrovelBoard::kSpriteAttributes + 2 * slot, slot << 2);
            board.writeByte(TrovelBoard::kSpriteAttributes + 2 * slot + 1, slot);
            board.writeByte(TrovelBoard::kSpriteCoordinates + 2 * slot, 30 * slot);
            board.writeByte(TrovelBoard::kSpriteCoordinates + 2 * slot + 1, 30 * slot);
        }
    }
};

void changeCells(TrovelBoard& board, int count, int round) {
    zoop::bench::writeSpreadCells(board, TrovelBoard::kTileRam, TrovelBoard::kVideoCells, count,
                                  round);
}

void BM_TrovelFrameFewCells(benchmark::State& state) {
    TrovelRig rig;
    zoop::bench::benchCellFrames(state, rig, 8, changeCells);
}
BENCHMARK(BM_TrovelFrameFewCells);

// A frame that changes nothing: no cell written, the sprites where they were.
void BM_TrovelFrameUnchanged(benchmark::State& state) {
    TrovelRig rig;
    zoop::bench::benchCellFrames(state, rig, 0, changeCells);
}
BENCHMARK(BM_TrovelFrameUnchanged);

void BM_TrovelFrameAllCells(benchmark::State& state) {
    TrovelRig rig;
    zoop::bench::benchCellFrames(state, rig, TrovelBoard::kVideoCells, changeCells);
}
BENCHMARK(BM_TrovelFrameAllCells);

// One drawn frame of the demo program in play: two slices of 60000 T-states, past the
// set-up and the panel.
void BM_TrovelDemoFrame(benchmark::State& state) {
    TrovelRig rig;
    zoop::bench::benchDemoFrames(state, rig, ZOOP_DEMO_DIR "/trovel",
                                 {.warmUpSlices = 20, .slicesPerFrame = 2});
}
BENCHMARK(BM_TrovelDemoFrame);

}  // namespace
