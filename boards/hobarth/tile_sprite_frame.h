// The frame of the boards with a latch-gated non-maskable interrupt (Zoop Hobarth and
// Zoop Pellorin), drawn at a quarter of the arcade size:
//   1. the cells listed since the last frame are copied from the tile sheet onto the
//      background, which persists between frames;
//   2. the background is copied to the composite;
//   3. the 96 sprite slots at 0x6900 are ORed over it from the sprite sheet, in slot
//      order, skipping slots whose first byte is 0;
//   4. a window-sized part of the composite goes to presentSurface, under its lock;
//   5. the pacing ends the frame.
// A board says only where one cell and one sprite land and which sheet cell they show:
//
//     drawTileSpriteFrame(display, memory.get(), changedCells, kPresentTopRow,
//         [&](int offset) { return sheetBlock(cellRect(offset), tileRect(code)); },
//         [&](const SpriteSlot& slot) { return sheetBlock(spriteRect(slot), cellRect(slot)); });
//
// Rectangles are worked out in half-arcade-pixel units (16 to an 8-pixel video cell)
// and reduced to window pixels by scaleRect.
#pragma once

#include <cstdint>
#include <mutex>

#include "boards/hobarth/changed_cell_list.h"
#include "shell/display.h"
#include "shell/surface.h"

namespace zoop {

inline constexpr int kSpriteTable = 0x6900;  // 96 slots of four bytes, 0x6900-0x6A7F
inline constexpr int kSpriteSlots = 96;
inline constexpr int kSpriteSlotBytes = 4;

struct HalfPixelRect {
    int left, top, right, bottom;
};

// Half-arcade-pixel units to window pixels: each coordinate divided by 8, rounding
// toward minus infinity (an arithmetic shift), so a sprite half off the left edge
// starts at a negative x.
constexpr HalfPixelRect scaleRect(HalfPixelRect rect) {
    return {rect.left >> 3, rect.top >> 3, rect.right >> 3, rect.bottom >> 3};
}

// One copy from a sheet, in window pixels.
struct SheetBlock {
    int x, y;  // destination
    int width, height;
    int sheetX, sheetY;  // source
};

constexpr SheetBlock sheetBlock(HalfPixelRect destination, HalfPixelRect source) {
    const HalfPixelRect to = scaleRect(destination);
    const HalfPixelRect from = scaleRect(source);
    return {to.left, to.top, to.right - to.left, to.bottom - to.top, from.left, from.top};
}

struct SpriteSlot {
    int b0, b1, b2, b3;
};

template <class PlaceCell, class PlaceSprite>
void drawTileSpriteFrame(Display& target, const uint8_t* image, ChangedCellList& cells,
                         int presentTopRow, PlaceCell placeCell, PlaceSprite placeSprite) {
    auto copy = [](Surface& to, const Surface& sheet, const SheetBlock& block, RasterOp op) {
        blit(to, block.x, block.y, block.width, block.height, sheet, block.sheetX, block.sheetY,
             op);
    };

    // Each cell with the code it holds now; a cell listed twice is drawn twice.
    if (cells.redrawAllCells) {
        for (int offset = 0; offset < ChangedCellList::kVideoCells; ++offset) {
            copy(target.backgroundSurface, target.tileSheet, placeCell(offset), RasterOp::srcCopy);
        }
    } else {
        for (int entry = 0; entry < cells.dirtyCount; ++entry) {
            const int offset = cells.dirtyCells[static_cast<size_t>(entry)];
            copy(target.backgroundSurface, target.tileSheet, placeCell(offset), RasterOp::srcCopy);
        }
    }
    cells.clear();

    Surface& composite = target.compositeSurface;
    blit(composite, 0, 0, composite.width(), composite.height(), target.backgroundSurface, 0, 0,
         RasterOp::srcCopy);
    // Black sheet pixels leave what lies below; later slots are ORed over earlier ones.
    for (int slot = 0; slot < kSpriteSlots; ++slot) {
        const uint8_t* bytes = image + kSpriteTable + kSpriteSlotBytes * slot;
        if (bytes[0] == 0) continue;  // an empty slot
        const SpriteSlot sprite{bytes[0], bytes[1], bytes[2], bytes[3]};
        copy(composite, target.spriteSheet, placeSprite(sprite), RasterOp::srcPaint);
    }

    {
        std::lock_guard lock(target.presentLock);
        Surface& present = target.presentSurface;
        blit(present, 0, 0, present.width(), present.height(), composite, 0, presentTopRow,
             RasterOp::srcCopy);
    }
    target.paceFrame();
}

}  // namespace zoop
