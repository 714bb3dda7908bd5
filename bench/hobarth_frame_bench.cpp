// Cost of one Hobarth frame: a few written cells, every cell written, and a whole
// frame of the demo program (two time slices of emulation plus the drawing).
#include "bench/tile_sprite_frame_rig.h"
#include "boards/hobarth/hobarth_board.h"
#include "boards/hobarth/hobarth_program.h"
#include "boards/hobarth/hobarth_sheets.h"

namespace {

using zoop::HobarthBoard;
namespace sheets = zoop::hobarth;

constexpr int kVideoCells = HobarthBoard::kVideoRamEnd - HobarthBoard::kVideoRam;

struct HobarthRig : zoop::bench::TileSpriteFrameRig<HobarthBoard> {
    HobarthRig()
        : TileSpriteFrameRig(
              zoop::hobarthProgram,
              {sheets::kTileSheetId, sheets::kTileSheetWidth, sheets::kTileSheetHeight},
              {sheets::kSpriteSheetId, sheets::kSpriteSheetWidth, sheets::kSpriteSheetHeight},
              [](int slot) { return slot | (slot & 1) << 7; }) {}
};

void writeCells(HobarthBoard& board, int count, int round) {
    zoop::bench::writeSpreadCells(board, HobarthBoard::kVideoRam, kVideoCells, count, round);
}

void BM_HobarthFrameFewCells(benchmark::State& state) {
    HobarthRig rig;
    zoop::bench::benchCellFrames(state, rig, 8, writeCells);
}
BENCHMARK(BM_HobarthFrameFewCells);

// A frame that changes nothing: no cell written, the sprites where they were.
void BM_HobarthFrameUnchanged(benchmark::State& state) {
    HobarthRig rig;
    zoop::bench::benchCellFrames(state, rig, 0, writeCells);
}
BENCHMARK(BM_HobarthFrameUnchanged);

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
