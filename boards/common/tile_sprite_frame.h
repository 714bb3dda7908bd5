// The frame of the boards that keep their tiles in one video RAM of 32 x 32 codes and
// their sprites in 96 slots at 0x6900, drawn at a quarter of the arcade size:
//   1. the dirty cells are copied from the tile sheet onto the background, which
//      persists between frames;
//      (a frame that changed no cell and places the same sprites as the frame before has
//      its picture already: it is only paced, see frame_parts.h)
//   2. the background is copied to the composite;
//   3. the 96 sprite slots at 0x6900 are ORed over it from the sprite sheet, in slot
//      order, skipping slots whose first byte is 0;
//   4. a window-sized part of the composite goes to presentSurface, under its lock;
//   5. the pacing ends the frame.
// A board says only where one cell and one sprite land and which sheet cell they show:
//
//     drawTileSpriteFrame(display, memory.get(), dirtyList, spriteParts, kPresentTopRow,
//         [&](int offset) { return sheetBlock(cellRect(offset), tileRect(code)); },
//         [&](const SpriteSlot& slot) { return sheetBlock(spriteRect(slot), cellRect(slot)); });
//
// Rectangles are worked out in half-arcade-pixel units (boards/common/half_pixel_rect.h).
#pragma once

#include <cstdint>
#include <mutex>
#include <span>

#include "boards/common/dirty_cell_list.h"
#include "boards/common/frame_parts.h"
#include "boards/common/half_pixel_rect.h"
#include "raster/display.h"
#include "raster/surface.h"

namespace zoop {

inline constexpr int kSpriteTable = 0x6900;  // 96 slots of four bytes, 0x6900-0x6A7F
inline constexpr int kSpriteSlots = 96;
inline constexpr int kSpriteSlotBytes = 4;

struct SpriteSlot {
    int b0, b1, b2, b3;
};

// The sprite copies of one frame, in slot order.
using TileSpriteParts = FrameParts<SheetBlock, kSpriteSlots>;

// The composing of a frame: the background copied to the composite, the sprite copies ORed over it
// in order (black sheet pixels leave what lies below), and the composite from row
// presentTopRow on handed to presentSurface under its lock.
inline void composeOverBackground(Display& target, std::span<const SheetBlock> sprites,
                                  int presentTopRow) {
    Surface& composite = target.compositeSurface;
    blit(composite, 0, 0, composite.width(), composite.height(), target.backgroundSurface, 0, 0,
         RasterOp::srcCopy);
    for (const SheetBlock& sprite : sprites) {
        blit(composite, sprite.x, sprite.y, sprite.width, sprite.height, target.spriteSheet,
             sprite.sheetX, sprite.sheetY, RasterOp::srcPaint);
    }
    std::lock_guard lock(target.presentLock);
    Surface& present = target.presentSurface;
    blit(present, 0, 0, present.width(), present.height(), composite, 0, presentTopRow,
         RasterOp::srcCopy);
}

template <class PlaceCell, class PlaceSprite>
void drawTileSpriteFrame(Display& target, const uint8_t* image, DirtyCellList& dirtyList,
                         TileSpriteParts& spriteParts, int presentTopRow, PlaceCell placeCell,
                         PlaceSprite placeSprite) {
    // Each cell with the code it holds now; a cell marked twice is drawn twice.
    bool cellChanged = false;
    dirtyList.drawAndEmpty([&](int offset) {
        const SheetBlock cell = placeCell(offset);
        cellChanged |= copyBlockChanged(target.backgroundSurface, cell.x, cell.y, cell.width,
                                        cell.height, target.tileSheet, cell.sheetX, cell.sheetY);
    });

    spriteParts.begin(target);
    for (int slot = 0; slot < kSpriteSlots; ++slot) {
        const uint8_t* bytes = image + kSpriteTable + kSpriteSlotBytes * slot;
        if (bytes[0] == 0) continue;  // an empty slot
        spriteParts.add(placeSprite(SpriteSlot{bytes[0], bytes[1], bytes[2], bytes[3]}));
    }
    if (spriteParts.sameAsLast() && !cellChanged) {
        target.paceUnchanged();
        return;
    }

    composeOverBackground(target, spriteParts.current(), presentTopRow);
    target.paceFrame();
}

}  // namespace zoop
