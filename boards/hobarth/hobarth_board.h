// HobarthBoard — the machine of Zoop Hobarth: a Z80 at 0.2 MHz with 16 KB of program
// ROM, 12 KB of plain memory that receives six more ROM files, a 32 x 32 grid of tile
// codes whose colours come from a fixed per-column table, 96 sprite slots, two input
// bytes, setting switches, an interrupt-enable latch and a two-bit palette bank.
//
// The program's entry (shell/program_entry.cpp) holds the one board object; the shell attaches its
// Display before the emulation thread runs the processor:
//
//     HobarthBoard board;
//     board.attachDisplay(display);                   // user-interface thread
//     board.loadRoms(); board.reset(); board.run();   // emulation thread
//
// While the enable latch is set, every 4000 T-state slice ends in a non-maskable
// interrupt, and every second one also draws a frame (renderFrame, then the pacing,
// through the tile-and-sprite frame of boards/common/tile_sprite_frame.h).
#pragma once

#include <array>
#include <cstdint>

#include "boards/common/dirty_cell_list.h"
#include "boards/common/tile_sprite_frame.h"
#include "machine/arcade_machine.h"
#include "raster/display.h"

namespace zoop {

class HobarthBoard final : public ArcadeMachine {
public:
    // Inputs and latches, one per line: address, name, direction.
    // clang-format off
    enum Register : int {
        kInputs0 = 0x7C00,          // IN0 (R): latch F100; a write is stored, never read back
        kInputs0Again = 0x7C80,     // IN0 (R): the same byte once more
        kInputs1 = 0x7D00,          // IN1 (R): latch F101
        kSwitches = 0x7D80,         // DSW (R): setting switches, all off
        kInterruptEnable = 0x7D84,  // (W) irqEnable takes the whole value; reads give memory
        kPaletteBankLow = 0x7D86,   // (W) bit 0 of the value is bit 0 of paletteBank
        kPaletteBankHigh = 0x7D87,  // (W) bit 0 of the value is bit 1 of paletteBank
        kLatch0 = 0xF100,           // input latch byte served at IN0 (written by the bindings)
        kLatch1 = 0xF101,           // input latch byte served at IN1 (written by the bindings)
    };
    // clang-format on

    // Memory areas: first address of each (the range table is in hobarth_memory_map.h).
    // clang-format off
    enum Area : int {
        kRomEnd = 0x4000,    // 0x0000-0x3FFF program ROM
        kWorkRam = 0x4000,   // 0x4000-0x73FF work RAM, the sprite table at 0x6900
        kVideoRam = 0x7400,  // 0x7400-0x77FF one tile code per video cell
        kVideoRamEnd = 0x7800,
    };
    // clang-format on

    static constexpr double kClockMHz = 0.2;
    static constexpr int kSwitchesValue = 0x00;
    static constexpr int kRenderDivisor = 2;  // a frame on every second counted hook call

    // clang-format off
    static constexpr std::array<RomChunk, 10> kRomTable{{
        // file           load at  size
        {"hobarth.3n", 0x8000, 0x0800},
        {"hobarth.3p", 0x8800, 0x0800},
        {"hobarth.7c", 0x9000, 0x0800},
        {"hobarth.7d", 0x9800, 0x0800},
        {"hobarth.7e", 0xA000, 0x0800},
        {"hobarth.7f", 0xA800, 0x0800},
        {"hobarth.5e", 0x0000, 0x1000},
        {"hobarth.5c", 0x1000, 0x1000},
        {"hobarth.5b", 0x2000, 0x1000},
        {"hobarth.5a", 0x3000, 0x1000},
    }};
    // clang-format on

    HobarthBoard();
    ~HobarthBoard() override = default;

    // hobarth_board.cpp (declared first, so the class's virtual table is made there) — interrupt
    // hook and ROM set.
    int interruptCheck() override;
    bool loadRoms() override;
    // hobarth_memory_map.h — the memory map, inline.
    int readByte(int address) override;
    void writeByte(int address, int value) override;

    // hobarth_video.cpp — draws the dirty cells, lays the sprites over a copy of the
    // background, shows the frame and paces it.
    void renderFrame(Display& target);

    // The video cells written since the last frame (dirtyCells, dirtyCount): at most
    // 4095; once full, a write replaces the last entry and the next frame redraws all.
    DirtyCellList dirtyList{DirtyCellList::WhenFull::replaceLastEntry};
    // The sprite copies of the last frame drawn (frame_parts.h).
    TileSpriteParts spriteParts;
    int32_t irqEnable = 0;    // the last value written at 0x7D84
    int32_t paletteBank = 0;  // 0..3
};

}  // namespace zoop

#include "boards/hobarth/hobarth_memory_map.h"  // IWYU pragma: export
