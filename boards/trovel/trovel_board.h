// TrovelBoard — the machine of Zoop Trovel: a Z80 at 3.0 MHz with 32 KB of program ROM,
// 1 KB each of tile-code and colour RAM for a 28 x 36 grid of tiles, eight sprite slots,
// two input bytes, fixed setting switches, sound registers that are only stored, an
// interrupt-enable latch that gates the maskable interrupt and a tile-bank latch.
//
// The program's entry (shell/program_entry.cpp) holds the one board object; the shell attaches its
// Display before the emulation thread runs the processor:
//
//     TrovelBoard board;
//     board.attachDisplay(display);   // user-interface thread, before the thread starts
//     board.loadRoms(); board.reset(); board.run();   // emulation thread
//
// Every time slice ends in interruptCheck(). While the interrupt-enable latch holds 0
// the hook does nothing at all; otherwise it counts the call, draws a frame on every
// second counted call (renderFrame, then the pacing) and interrupts the processor,
// whether or not it executed DI.
#pragma once

#include <array>
#include <cstdint>

#include "boards/common/dirty_cell_list.h"
#include "boards/common/frame_parts.h"
#include "boards/common/half_pixel_rect.h"
#include "machine/arcade_machine.h"
#include "raster/display.h"

namespace zoop {

class TrovelBoard final : public ArcadeMachine {
public:
    // Registers and latches, one per line: address, name, direction.
    enum Register : int {
        kSoundFirst = 0x9000,       // SOUND: 32 registers of four bits (W), stored only
        kSoundLast = 0x901F,        //   ... last sound register
        kSwitches0 = 0x9000,        // 0x9000-0x903F: setting switches (R), kSwitches0Value
        kInterruptEnable = 0x9040,  // IRQ ENABLE latch (W): the whole value, 0 stops the hook
        kSwitches1 = 0x9040,        // 0x9040-0x907F: setting switches (R), kSwitches1Value
        kTileBankLatch = 0x9047,    // TILE BANK latch (W): non-zero selects bank 1
        kInput1 = 0x9080,           // 0x9080-0x90BF: second input byte (R)
        kInput0 = 0x90C0,           // 0x90C0-0x90FF: first input byte (R)
        kLatch0 = 0xF100,           // input latch byte served at kInput0 (written by the bindings)
        kLatch1 = 0xF101,           // input latch byte mixed into kInput1
    };

    // Memory areas: first address of each (the range table is in trovel_memory_map.h).
    enum Area : int {
        kRomEnd = 0x8000,             // 0x0000-0x7FFF program ROM
        kTileRam = 0x8000,            // 0x8000-0x83FF tile code of each video cell
        kColourRam = 0x8400,          // 0x8400-0x87FF colour of each video cell
        kWorkRam = 0x8800,            // 0x8800-0x8FEF work RAM
        kSpriteAttributes = 0x8FF0,   // 0x8FF0-0x8FFF attribute, colour per slot 0..7
        kSpriteCoordinates = 0x9020,  // 0x9020-0x902F X, Y per slot 0..7 (W)
        kDeviceEnd = 0x9100,          // 0x9000-0x90FF is answered by the read table
        kDataRom = 0xA000,            // 0xA000-0xBFFF receives the file "ic105"
    };

    static constexpr double kClockMHz = 3.0;
    static constexpr int kVideoCells = 1024;  // offsets 0..1023 of tile and colour RAM
    static constexpr int kSwitches0Value = 0xFF;
    static constexpr int kSwitches1Value = 0xA0;
    static constexpr int kInput1AlwaysHigh = 0x10;  // bit 4 of the second input byte reads 1
    static constexpr int kInput1FromLatch0 = 0x0F;  // the arrows of latch 0 show there too
    static constexpr int kSoundBitsMask = 0x0F;
    static constexpr int kRestartTarget = 0x0038;  // modes 0 and 1
    static constexpr int kVectorLow = 0xFF;        // the vector byte a mode-2 interrupt reads
    static constexpr int kMode01Cycles = 13;
    static constexpr int kMode2Cycles = 19;
    static constexpr int kRenderDivisor = 2;  // a frame on every second counted call

    // clang-format off
    static constexpr std::array<RomChunk, 10> kRomTable{{
        // file           load at  size
        {"ic92",       0x8000, 0x2000},
        {"ic105",      0xA000, 0x2000},
        {"trovel.u8",  0x0000, 0x1000},
        {"trovel.u7",  0x1000, 0x1000},
        {"trovel.u15", 0x2000, 0x1000},
        {"trovel.u14", 0x3000, 0x1000},
        {"trovel.u21", 0x4000, 0x1000},
        {"trovel.u20", 0x5000, 0x1000},
        {"trovel.u32", 0x6000, 0x1000},
        {"trovel.u31", 0x7000, 0x1000},
    }};
    // clang-format on

    TrovelBoard();
    ~TrovelBoard() override = default;

    // trovel_board.cpp (declared first, so the class's virtual table is made there) — latches,
    // interrupt hook and ROM set.
    int interruptCheck() override;
    bool loadRoms() override;
    // trovel_memory_map.h — the memory map, inline.
    int readByte(int address) override;
    void writeByte(int address, int value) override;

    // trovel_video.cpp — draws the changed cells into the background, copies it into
    // the composite, ORs sprites 6..1 over it, hands the frame to the present surface
    // and paces it.
    void renderFrame(Display& target);

    // The video cells changed since the last frame, in order of change (dirtyCells,
    // dirtyCount). A change that finds the list full drops it, and the next frame
    // redraws all 1024 cells.
    DirtyCellList dirtyList{DirtyCellList::WhenFull::dropList};
    // The sprite copies of the last frame drawn (frame_parts.h).
    FrameParts<SheetBlock, 6> spriteParts;
    int32_t irqEnable = 0;  // the last value written at kInterruptEnable
    int32_t tileBank = 0;   // 1 when the last value written at kTileBankLatch was non-zero

private:
    int takeInterrupt();
};

}  // namespace zoop

#include "boards/trovel/trovel_memory_map.h"  // IWYU pragma: export
