// PellorinBoard — the machine of Zoop Pellorin: a Z80 at 1.0 MHz with 28 KB of program
// ROM in two areas (0x0000-0x5FFF and 0xF000-0xFFFF), a 32 x 32 grid of tile codes
// drawn half a turn round, 96 sprite slots, two input bytes, setting switches, and
// latches for the interrupt, a tile bank (whose change redraws every cell) and a
// palette bank for the sprites.
//
// The program's entry (shell/program_entry.cpp) holds the one board object; the shell attaches its
// Display before the emulation thread runs the processor:
//
//     PellorinBoard board;
//     board.attachDisplay(display);                   // user-interface thread
//     board.loadRoms(); board.reset(); board.run();   // emulation thread
//
// While the enable latch is set, every 20000 T-state slice ends in a non-maskable
// interrupt and every second one also draws a frame (renderFrame, then the pacing,
// through the tile-and-sprite frame of boards/common/tile_sprite_frame.h).
#pragma once

#include <array>
#include <cstdint>

#include "boards/common/dirty_cell_list.h"
#include "boards/common/tile_sprite_frame.h"
#include "machine/arcade_machine.h"
#include "raster/display.h"

namespace zoop {

class PellorinBoard final : public ArcadeMachine {
public:
    // Inputs and latches, one per line: address, name, direction.
    // clang-format off
    enum Register : int {
        kInputs0 = 0x7C00,          // IN0 (R): latch 8100; a write is stored, never read back
        kInputs1 = 0x7C80,          // IN1 (R): latch 8101
        kSwitches = 0x7F80,         // DSW (R): setting switches, 0x03
        kTileBankLatch = 0x7E80,    // (W) bit 0 is tileBank; a change marks every cell dirty
        kPaletteBankLatch = 0x7E83, // (W) bit 0 is paletteBank
        kInterruptEnable = 0x7E84,  // (W) irqEnable takes the whole value; reads give memory
        kLatch0 = 0x8100,           // input latch byte served at IN0 (written by the bindings)
        kLatch1 = 0x8101,           // input latch byte served at IN1 (written by the bindings)
    };
    // clang-format on

    // Memory areas: first address of each (the range table is in pellorin_memory_map.h).
    // clang-format off
    enum Area : int {
        kLowRomEnd = 0x6000,   // 0x0000-0x5FFF program ROM
        kWorkRam = 0x6000,     // 0x6000-0x6FFF work RAM, the sprite table at 0x6900
        kVideoRam = 0x7400,    // 0x7400-0x77FF one tile code per video cell
        kVideoRamEnd = 0x7800,
        kHighRom = 0xF000,     // 0xF000-0xFFFF program ROM
    };
    // clang-format on

    static constexpr double kClockMHz = 1.0;
    static constexpr int kSwitchesValue = 0x03;
    static constexpr int kLatch0Released = 0x80;  // bit 7 of IN0 always reads 1
    static constexpr int kLatch1Released = 0x00;
    static constexpr int kRenderDivisor = 2;  // a frame on every second counted hook call

    // clang-format off
    static constexpr std::array<RomChunk, 12> kRomTable{{
        // file            load at  size
        {"pellorin.7f", 0x0000, 0x2000},
        {"pellorin.7e", 0x2000, 0x2000},
        {"pellorin.7d", 0x4000, 0x2000},
        {"pellorin.7c", 0xF000, 0x1000},
        {"pellorin.3f", 0x6000, 0x1000},
        {"pellorin.3j", 0x7000, 0x1000},
        {"pellorin.7m", 0x8000, 0x1000},
        {"pellorin.7n", 0x9000, 0x1000},
        {"pellorin.7p", 0xA000, 0x1000},
        {"pellorin.7s", 0xB000, 0x1000},
        {"pellorin.7t", 0xC000, 0x1000},
        {"pellorin.7u", 0xD000, 0x1000},
    }};
    // clang-format on

    PellorinBoard();
    ~PellorinBoard() override = default;

    // pellorin_board.cpp (declared first, so the class's virtual table is made there) — interrupt
    // hook and ROM set.
    int interruptCheck() override;
    bool loadRoms() override;
    // pellorin_memory_map.h — the memory map, inline.
    int readByte(int address) override;
    void writeByte(int address, int value) override;

    // pellorin_video.cpp — draws the dirty cells, lays the sprites over a copy of the
    // background, shows the window's part of it and paces the frame.
    void renderFrame(Display& target);

    // The video cells changed since the last frame (dirtyCells, dirtyCount): at most
    // 4095; once full, a change replaces the last entry and the next frame redraws all.
    DirtyCellList dirtyList{DirtyCellList::WhenFull::replaceLastEntry};
    // The sprite copies of the last frame drawn (frame_parts.h).
    TileSpriteParts spriteParts;
    int32_t irqEnable = 0;    // the last value written at 0x7E84
    int32_t tileBank = 0;     // 0 or 1
    int32_t paletteBank = 0;  // 0 or 1
};

}  // namespace zoop

#include "boards/pellorin/pellorin_memory_map.h"  // IWYU pragma: export
