// The Juxlow picture at a quarter of its size. Video column c is the lane of window
// rows 2c and 2c + 1 (column 0 at the top); video row r lies at x = 2(31 - r) of a
// 64-pixel-wide layer, of which the window shows x = 4 to 59. Dirty tiles are redrawn
// into the background; every lane is then turned right by its own scroll into the
// composite layer, the visible part is cut into the present surface, and the sprites
// are masked onto it, slot 7 first, slot 0 last and on top. Only what moved is done
// again: the lanes whose turn or cells changed, and the rows of the present surface under
// them and under the sprites of this frame and the last.
#include <algorithm>
#include <cstring>
#include <mutex>

#include "boards/common/bit_fields.h"
#include "boards/juxlow/juxlow_board.h"
#include "boards/juxlow/juxlow_sheets.h"

namespace zoop {

using namespace juxlow;

namespace {

constexpr int kLayerPixels = 64;  // background and composite width
constexpr int kVisibleLeft = 4;   // the window shows layer columns 4..59
constexpr int kVisibleWidth = 56;
constexpr int kSpriteSlots = 8;
constexpr int kSpriteRegisterBytes = 4;
constexpr int kUpperLanes = 16;  // columns 0..15 draw their tiles on dark blue
constexpr int kLastVideoRow = 31;
// Scroll values and sprite positions count arcade pixels; positions on the screen are
// worked out in half-arcade-pixel units, 8 to a window pixel, rounding down.
constexpr int kHalfPixelsPerArcadePixel = 2;
constexpr int kHalfPixelsPerWindowPixel = 8;
constexpr int kScrollRange = 256;  // one turn of a lane, in arcade pixels

// A colour field as the board wires it to the sheet's colours: bit 0 becomes bit 2,
// bits 1 and 2 become bits 0 and 1.
constexpr int sheetColour(int field) { return (bits(field, 1, 2)) + 4 * bits(field, 0, 1); }
static_assert(sheetColour(1) == 4 && sheetColour(2) == 1 && sheetColour(4) == 2);

constexpr int nibbleExchange(int byte) { return 16 * (byte & 0x0F) + (byte >> 4); }

// A lane's two rows of backgroundSurface into the same rows of compositeSurface, turned
// so that the layer column `split` (0..64) comes to the left edge.
void composeLane(Display& target, int column, int split) {
    for (int y = kQuarterPixels * column; y < kQuarterPixels * (column + 1); ++y) {
        const uint32_t* from = target.backgroundSurface.row(y);
        uint32_t* to = target.compositeSurface.row(y);
        std::memcpy(to, from + split, sizeof(uint32_t) * (kLayerPixels - split));
        std::memcpy(to + kLayerPixels - split, from, sizeof(uint32_t) * split);
    }
}

// The rows of presentSurface that a sprite at `top` covers, one bit each.
constexpr uint64_t spriteRowBits(int top) {
    const int first = std::max(top, 0);
    const int end = std::min(top + kCellPixels, kLayerPixels);
    return first >= end ? 0 : ((uint64_t{1} << (end - first)) - 1) << first;
}

}  // namespace

void JuxlowBoard::prepareSheets(Display& target) {
    // Each 4 x 4 cell of bands 0..15 and of mask rows 0..3, turned half a turn (mirrored
    // left to right and top to bottom), into the turned band below it.
    Surface& objects = objectSheet(target);
    for (int top = 0; top < objectCell(0, kPaintedBands).y; top += kCellPixels) {
        for (int left = 0; left < kObjectSheetWidth; left += kCellPixels) {
            for (int j = 0; j < kCellPixels; ++j) {
                for (int i = 0; i < kCellPixels; ++i) {
                    objects.setPixel(left + kCellPixels - 1 - i,
                                     top + objectCell(0, kTurnedBand).y + kCellPixels - 1 - j,
                                     objects.getPixel(left + i, top + j));
                }
            }
        }
    }
    Surface& masks = maskSheet(target);
    for (int left = 0; left < kMaskSheetWidth; left += kCellPixels) {
        for (int j = 0; j < kCellPixels; ++j) {
            for (int i = 0; i < kCellPixels; ++i) {
                masks.setPixel(left + kCellPixels - 1 - i, kTurnedMaskRow + kCellPixels - 1 - j,
                               masks.getPixel(left + i, j));
            }
        }
    }
}

void JuxlowBoard::renderFrame(Display& target) {
    const uint8_t* image = memory.get();
    const Surface& objects = objectSheet(target);
    // compositeSurface and presentSurface hold the last frame drawn on this display; on
    // another display (or the first frame) every lane is composed and every row cut.
    const bool redrawAll = composedOn != &target;
    composedOn = &target;

    // The dirty tiles, with the bytes and column colours as they are now; a cell marked
    // twice is drawn twice. After a replaced or cut entry, every cell. A lane one of whose
    // cells changed a pixel is composed again.
    uint32_t lanesToCompose = redrawAll ? ~uint32_t{0} : 0;
    dirtyList.drawAndEmpty([&](int offset) {
        const int row = offset / kVideoColumns;
        const int column = offset % kVideoColumns;
        const int tileCode = image[kTileRam + offset];
        const int colourField = bits(image[kColumnRegisters + 2 * column + 1], 0, 3);
        const int band = sheetColour(colourField) + (column < kUpperLanes ? kDarkGroundBand : 0);
        const SheetCell quarter = tileQuarter(tileCode, band);
        if (copyBlockChanged(target.backgroundSurface, kQuarterPixels * (kLastVideoRow - row),
                             kQuarterPixels * column, kQuarterPixels, kQuarterPixels, objects,
                             quarter.x, quarter.y)) {
            lanesToCompose |= uint32_t{1} << column;
        }
    });

    // Each lane turned right by the ceiling of a quarter of its nibble-exchanged scroll
    // byte, wrapping round the layer's width (a turn of 64 is none); as its split, the
    // layer column that comes to the left edge. A lane whose split moved is composed again.
    for (int column = 0; column < kVideoColumns; ++column) {
        const int scroll = nibbleExchange(image[kColumnRegisters + 2 * column]);
        const int split = (kHalfPixelsPerArcadePixel * (kScrollRange - scroll)) /
                          kHalfPixelsPerWindowPixel;  // 0..64
        int& composed = composedSplits[static_cast<size_t>(column)];
        if (split != composed) lanesToCompose |= uint32_t{1} << column;
        composed = split;
    }
    // Sprites, not scrolled, front slot last.
    spriteParts.begin(target);
    uint64_t rowsUnderSprites = 0;
    for (int slot = kSpriteSlots - 1; slot >= 0; --slot) {
        const uint8_t* registers = image + kSpriteRegisters + kSpriteRegisterBytes * slot;
        const int horizontal = registers[0];
        const int attribute = registers[1];
        const int colourByte = registers[2];
        const int vertical = registers[3];
        if (vertical == 0) continue;  // an empty slot

        const int object = bits(attribute, 0, 6);
        const bool turned = bits(attribute, 6, 1) != 0;  // bit 7 is not used
        const int colour = sheetColour(bits(colourByte, 0, 3));
        const int arcadeX = nibbleExchange(horizontal);
        const int x = kHalfPixelsPerArcadePixel * arcadeX / kHalfPixelsPerWindowPixel;
        const int y = (kHalfPixelsPerArcadePixel * vertical) / kHalfPixelsPerWindowPixel;
        spriteParts.add({x - kVisibleLeft, y, maskCell(object, turned),
                         objectCell(object, colour + (turned ? kTurnedBand : 0))});
        rowsUnderSprites |= spriteRowBits(y);
    }
    // No cell changed, the lanes and the sprites where they were: the last frame's picture.
    if (spriteParts.sameAsLast() && lanesToCompose == 0) {
        target.paceUnchanged();
        return;
    }

    // The rows to cut again into presentSurface: those of every lane composed again, and
    // those under the sprites of the last frame and of this one, which are then drawn
    // again on rows straight from the composite layer.
    uint64_t rowsToCut = rowsUnderSprites | rowsUnderLastSprites;
    for (int column = 0; column < kVideoColumns; ++column) {
        if ((lanesToCompose >> column & 1) == 0) continue;
        composeLane(target, column, composedSplits[static_cast<size_t>(column)]);
        rowsToCut |= uint64_t{3} << (kQuarterPixels * column);
    }
    rowsUnderLastSprites = rowsUnderSprites;

    {
        std::lock_guard lock(target.presentLock);
        Surface& present = target.presentSurface;
        // The window's 56 columns of each row; the columns right of them are not cut.
        for (int y = 0; y < kLayerPixels; ++y) {
            if ((rowsToCut >> y & 1) == 0) continue;
            std::memcpy(present.row(y), target.compositeSurface.row(y) + kVisibleLeft,
                        sizeof(uint32_t) * kVisibleWidth);
        }

        // The mask clears the sprite's own pixels, the OR paints them, so a sprite
        // covers what lies under its shape exactly.
        const Surface& masks = maskSheet(target);
        for (const JuxlowSpriteCopy& sprite : spriteParts.current()) {
            blit(present, sprite.left, sprite.top, kCellPixels, kCellPixels, masks, sprite.mask.x,
                 sprite.mask.y, RasterOp::srcAnd);
            blit(present, sprite.left, sprite.top, kCellPixels, kCellPixels, objects,
                 sprite.picture.x, sprite.picture.y, RasterOp::srcPaint);
        }
    }

    // Hold the frame to real time and have the window repainted.
    target.paceFrame();
}

}  // namespace zoop
