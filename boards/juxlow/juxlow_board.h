// JuxlowBoard — the machine of Zoop Juxlow: a Z80 at 1.5 MHz with 16 KB of program ROM,
// a 32 x 32 grid of tile codes whose 32 video columns (the lanes on the screen) each have
// a scroll value and a colour, eight sprite slots, three input bytes assembled from nine
// one-bit key latches, and a non-maskable interrupt gated by a latch at 0xB808.
//
// The program's entry (shell/program_entry.cpp) holds the one board object; the shell completes
// the sheets (prepareSheets) and attaches its Display before the emulation thread starts:
//
//     JuxlowBoard board;
//     board.prepareSheets(display); board.attachDisplay(display);  // user-interface thread
//     board.loadRoms(); board.reset(); board.run();                 // emulation thread
//
// Every time slice ends in interruptCheck(). While the latch is non-zero it counts the
// call, draws a frame on every third counted call (renderFrame, then the pacing) and
// takes the non-maskable interrupt.
#pragma once

#include <array>
#include <cstdint>

#include "boards/common/dirty_cell_list.h"
#include "boards/common/frame_parts.h"
#include "boards/common/sheet_cell.h"
#include "machine/arcade_machine.h"
#include "raster/display.h"

namespace zoop {

// One sprite of a frame: where it lands in presentSurface, its mask and its picture.
struct JuxlowSpriteCopy {
    int left, top;
    SheetCell mask;
    SheetCell picture;
    bool operator==(const JuxlowSpriteCopy&) const = default;
};

class JuxlowBoard final : public ArcadeMachine {
public:
    // Registers and latches, one per line: address, name, direction.
    enum Register : int {
        kColumnRegisters = 0xB000,  // per video column c: scroll at +2c, colour at +2c+1 (RW)
        kColumnRegistersLast = 0xB03F,
        kSpriteRegisters = 0xB040,  // slot j: P0..P3 at +4j (RW)
        kInterruptEnable = 0xB808,  // NMI enable latch (W); a read gives the memory byte
        kInput0 = 0xE000,           // first input byte (R)
        kInput1 = 0xE002,           // second input byte (R)
        kInput2 = 0xE004,           // third input byte (R)
        kLatchRight = 0xF100,       // L0: Right held (bit 0), written by the bindings
        kLatchLeft = 0xF101,        // L1: Left
        kLatchUp = 0xF102,          // L2: Up
        kLatchDown = 0xF103,        // L3: Down
        kLatchOne = 0xF104,         // L4: '1'
        kLatchTwo = 0xF105,         // L5: '2'
        kLatchThree = 0xF106,       // L6: '3' (reached through '1')
        kLatchFour = 0xF107,        // L7: '4'
        kLatchFive = 0xF108,        // L8: '5'
    };

    // Memory areas: first address of each (the range table is in juxlow_memory_map.h).
    enum Area : int {
        kRomEnd = 0x4000,       // 0x0000-0x3FFF program ROM
        kSwappedData = 0x8000,  // 0x8000-0x87FF: "juxlow.606", bits 0 and 1 exchanged
        kSwappedDataEnd = 0x8800,
        kTileRam = 0xA800,  // 0xA800-0xABFF tile code of each video cell
        kTileRamEnd = 0xAC00,
    };

    static constexpr double kClockMHz = 1.5;
    static constexpr int kVideoCells = 1024;  // offsets 32 r + c
    static constexpr int kVideoColumns = 32;
    static constexpr int kColumnCut = 4014;   // a column change first cuts the list to this
    static constexpr int kRenderDivisor = 3;  // a frame on every third counted call

    static constexpr std::array<RomChunk, 6> kRomTable{{
        // file           load at  size
        {"juxlow.ic5", 0x0000, 0x1000},
        {"juxlow.ic6", 0x1000, 0x1000},
        {"juxlow.ic7", 0x2000, 0x1000},
        {"juxlow.ic8", 0x3000, 0x1000},
        {"juxlow.606", 0x8000, 0x0800},
        {"juxlow.607", 0x8800, 0x0800},
    }};

    JuxlowBoard();
    ~JuxlowBoard() override = default;

    // juxlow_board.cpp (declared first, so the class's virtual table is made there) — interrupt
    // hook and ROM set.
    int interruptCheck() override;
    bool loadRoms() override;
    // juxlow_memory_map.h — the memory map, inline.
    int readByte(int address) override;
    void writeByte(int address, int value) override;

    // juxlow_video.cpp — completes the turned bands of both sheets, once, on the
    // user-interface thread before the emulation thread starts.
    void prepareSheets(Display& target);

    // juxlow_video.cpp — draws the dirty tiles, scrolls every lane, cuts the visible
    // part into presentSurface, masks the sprites onto it, then paces the frame.
    void renderFrame(Display& target);

    // The video cells to redraw (dirtyCells, dirtyCount), in order of marking; a cell
    // may appear more than once. At most 4095 entries: once full, a tile write replaces
    // the last entry, and a column colour change first cuts the list back to kColumnCut.
    // A replaced or cut entry has the next frame redraw every cell.
    DirtyCellList dirtyList{DirtyCellList::WhenFull::replaceLastEntry};
    // The last frame drawn, but for its tiles: its sprites back to front (frame_parts.h),
    // the rows of presentSurface they cover (bit y for row y), each lane's split as it
    // stands in compositeSurface (the layer column at its left edge), and the display
    // they were drawn on.
    FrameParts<JuxlowSpriteCopy, 8> spriteParts;
    uint64_t rowsUnderLastSprites = 0;
    std::array<int, kVideoColumns> composedSplits{};
    const Display* composedOn = nullptr;
    // The whole last value written at kInterruptEnable; 0 stops frames and interrupts.
    int32_t irqEnable = 0;

private:
    int inputByte(int address) const;
    void markColumnDirty(int column);
};

}  // namespace zoop

#include "boards/juxlow/juxlow_memory_map.h"  // IWYU pragma: export
