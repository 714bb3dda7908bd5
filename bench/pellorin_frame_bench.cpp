// Cost of one Pellorin frame: a few changed cells, every cell changed, and a whole
// frame of the demo program (two time slices of emulation plus the drawing).
#include "bench/tile_sprite_frame_rig.h"
#include "boards/pellorin/pellorin_board.h"
#include "boards/pellorin/pellorin_program.h"
#include "boards/pellorin/pellorin_sheets.h"

namespace {

using zoop::PellorinBoard;
namespace sheets = zoop::pellorin;

constexpr int kVideoCells = PellorinBoard::kVideoRamEnd - PellorinBoard::kVideoRam;

struct PellorinRig : zoop::bench::TileSpriteFrameRig<PellorinBoard> {
    PellorinRig()
        : TileSpriteFrameRig(
              zoop::pellorinProgram,
              {sheets::kTileSheetId, sheets::kTileSheetWidth, sheets::kTileSheetHeight},
              {sheets::kSpriteSheetId, sheets::kSpriteSheetWidth, sheets::kSpriteSheetHeight},
              [](int slot) { return slot | (slot & 3) << 6; }) {}
};

// Only a change marks a cell dirty: every write here changes its cell.
void writeCells(PellorinBoard& board, int count, int round) {
    zoop::bench::writeSpreadCells(board, PellorinBoard::kVideoRam, kVideoCells, count, round);
}

void BM_PellorinFrameFewCells(benchmark::State& state) {
    PellorinRig rig;
    zoop::bench::benchCellFrames(state, rig, 8, writeCells);
}
BENCHMARK(BM_PellorinFrameFewCells);

// A frame that changes nothing: no cell written, the sprites where they were.
void BM_PellorinFrameUnchanged(benchmark::State& state) {
    PellorinRig rig;
    zoop::bench::benchCellFrames(state, rig, 0, writeCells);
}
BENCHMARK(BM_PellorinFrameUnchanged);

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
