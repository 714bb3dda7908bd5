// The frame-bench rig of the boards drawn through boards/common/tile_sprite_frame.h: a
// display with the frame surfaces of the board's program table over probe sheets of
// its sheet geometry, and
// eight sprites on screen with the other slots empty, as in play.
//
//     struct PellorinRig : TileSpriteFrameRig<PellorinBoard> {
//         PellorinRig()
//             : TileSpriteFrameRig(pellorinProgram, {id, width, height}, {...}, spriteByte1) {}
//     };
#pragma once

#include "bench/frame_bench_rig.h"
#include "boards/common/tile_sprite_frame.h"
#include "boards/program_table.h"
#include "raster/probe_sheet.h"

namespace zoop::bench {

struct ProbeSheetSize {
    int id, width, height;
};

template <class Board>
struct TileSpriteFrameRig : FrameRig<Board> {
    static constexpr int kSlotsInPlay = 8;

    // spriteByte1(slot): the second byte of each shown slot (its code and flip bits).
    TileSpriteFrameRig(const ProgramTable& program, ProbeSheetSize tiles, ProbeSheetSize sprites,
                       int (*spriteByte1)(int slot)) {
        Display& target = this->display;
        makeFrameSurfaces(program, target);
        target.tileSheet = makeProbeSheet(tiles.id, tiles.width, tiles.height);
        target.spriteSheet = makeProbeSheet(sprites.id, sprites.width, sprites.height);
        for (int slot = 0; slot < kSpriteSlots; ++slot) {
            const int address = kSpriteTable + kSpriteSlotBytes * slot;
            const bool shown = slot < kSlotsInPlay;
            this->board.writeByte(address, shown ? 20 + 25 * slot : 0);
            this->board.writeByte(address + 1, spriteByte1(slot));
            this->board.writeByte(address + 2, slot);
            this->board.writeByte(address + 3, 30 + 25 * slot);
        }
    }
};

}  // namespace zoop::bench
