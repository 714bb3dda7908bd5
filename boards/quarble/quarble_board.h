// QuarbleBoard — the machine of Zoop Quarble: a Z80 at 3.0 MHz with 16 KB of program
// ROM, 1 KB each of tile-code and colour RAM for a 28 x 36 grid of tiles, eight sprite
// slots, two input bytes, fixed setting switches, sound registers that are only stored,
// and a maskable interrupt whose mode-2 target is chosen by a write to port 0.
//
// The program's entry (shell/program_entry.cpp) holds the one board object; the shell attaches its
// Display before the emulation thread runs the processor:
//
//     QuarbleBoard board;
//     board.attachDisplay(display);   // user-interface thread, before the thread starts
//     board.loadRoms(); board.reset(); board.run();   // emulation thread
//
// Every time slice ends in interruptCheck(), which counts the call, draws a frame on
// every second call (renderFrame, then the pacing) and offers the maskable interrupt.
#pragma once

#include <array>
#include <cstdint>

#include "boards/common/dirty_cell_list.h"
#include "boards/common/frame_parts.h"
#include "boards/common/half_pixel_rect.h"
#include "machine/arcade_machine.h"
#include "raster/display.h"

namespace zoop {

class QuarbleBoard final : public ArcadeMachine {
public:
    // Registers and latches, one per line: address, name, direction.
    enum Register : int {
        kInput0 = 0x5000,      // IN0: first input byte (R); a write is stored (W)
        kInput1 = 0x5040,      // IN1: second input byte (R)
        kSoundFirst = 0x5040,  // SOUND: 32 registers of four bits (W), stored only
        kSoundLast = 0x505F,   //   ... last sound register
        kSwitches = 0x5080,    // DSW: fixed setting switches (R), always kSwitchesValue
        kLatch0 = 0xF100,      // input latch byte served at IN0 (written by the bindings)
        kLatch1 = 0xF101,      // input latch byte served at IN1 (written by the bindings)
        kVectorPort = 0x00,    // port 0: 0xFA selects vector 1, 0xFC vector 2 (OUT)
    };

    // Memory areas: first address of each (the range table is in quarble_memory_map.h).
    enum Area : int {
        kRomEnd = 0x4000,             // 0x0000-0x3FFF program ROM
        kTileRam = 0x4000,            // 0x4000-0x43FF tile code of each video cell
        kColourRam = 0x4400,          // 0x4400-0x47FF colour of each video cell
        kWorkRam = 0x4800,            // 0x4800-0x4FEF work RAM
        kSpriteAttributes = 0x4FF0,   // 0x4FF0-0x4FFF attribute, colour per slot 0..7
        kSpriteCoordinates = 0x5060,  // 0x5060-0x506F horizontal, vertical per slot 0..7
    };

    static constexpr double kClockMHz = 3.0;
    static constexpr int kVideoCells = 1024;       // offsets 0..1023 of tile and colour RAM
    static constexpr int kInputAlwaysHigh = 0x10;  // bit 4 of both input bytes reads 1
    static constexpr int kSwitchesValue = 0xF5;
    static constexpr int kSoundBitsMask = 0x0F;
    static constexpr int kSelectVector1 = 0xFA;  // value written to port 0
    static constexpr int kSelectVector2 = 0xFC;
    static constexpr int kVector1Target = 0x3000;  // mode-2 handler, vectorSelect 1
    static constexpr int kVector2Target = 0x008D;  // mode-2 handler, vectorSelect 2
    static constexpr int kRestartTarget = 0x0038;  // modes 0 and 1
    static constexpr int kMode01Cycles = 13;
    static constexpr int kMode2Cycles = 19;
    static constexpr int kRenderDivisor = 2;  // a frame on every second hook call

    static constexpr std::array<RomChunk, 4> kRomTable{{
        // file           load at  size
        {"quarble.6E", 0x0000, 0x1000},
        {"quarble.6F", 0x1000, 0x1000},
        {"quarble.6H", 0x2000, 0x1000},
        {"quarble.6J", 0x3000, 0x1000},
    }};

    QuarbleBoard();
    ~QuarbleBoard() override = default;

    // quarble_board.cpp (declared first, so the class's virtual table is made there) — port,
    // interrupt and ROM set.
    void writePort(int port, int value, int sliceCounter) override;
    int interruptCheck() override;
    bool loadRoms() override;
    // quarble_memory_map.h — the memory map, inline.
    int readByte(int address) override;
    void writeByte(int address, int value) override;

    // quarble_video.cpp — draws the changed cells, the background and sprites 6..1
    // into the display, then paces the frame.
    void renderFrame(Display& target);

    // The video cells changed since the last frame, in order of change (dirtyCells,
    // dirtyCount). A change that finds the list full drops it, and the next frame
    // redraws all 1024 cells.
    DirtyCellList dirtyList{DirtyCellList::WhenFull::dropList};
    // The sprite copies of the last frame drawn, back to front (frame_parts.h).
    FrameParts<SheetBlock, 6> spriteParts;
    int32_t vectorSelect = 1;  // 1: handler at kVector1Target, 2: at kVector2Target

private:
    int takeInterrupt();
};

}  // namespace zoop

#include "boards/quarble/quarble_memory_map.h"  // IWYU pragma: export
