// The geometry of Zoop Juxlow's two sheets, named once for the video code, the sheet
// recipe, the tests and the bench.
//
//   objectSheet, bitmap 103, 256 x 128, 8 bits per pixel: a grid of 4 x 4 cells, object
//     g (0..63) across at x = 4g, band k (0..31) down at y = 4k.
//       bands 0..7    object g in colour k, on black
//       bands 8..15   the same pictures with every black pixel dark blue (upper lanes)
//       bands 16..31  black in the bitmap; completed at start-up with band k - 16 turned
//                     half a turn, cell by cell
//     A tile code t is a 2 x 2 quarter of the cell of object t / 4.
//   maskSheet, bitmap 106, 256 x 8, 4 bits per pixel: object n's mask at x = 4n, white
//     where its pictures are black and black where they are coloured; rows 0..3 upright,
//     rows 4..7 black in the bitmap and completed at start-up with the turned masks.
//
// The program loads 106 first and 103 second, so in a Display the mask sheet is
// tileSheet and the object sheet is spriteSheet; maskSheet() and objectSheet() say so.
#pragma once

#include <cstdint>

#include "boards/common/sheet_cell.h"
#include "raster/display.h"

namespace zoop::juxlow {

inline constexpr int kObjectSheetId = 103;
inline constexpr int kMaskSheetId = 106;
inline constexpr int kObjectSheetWidth = 256;
inline constexpr int kObjectSheetHeight = 128;
inline constexpr int kMaskSheetWidth = 256;
inline constexpr int kMaskSheetHeight = 8;

inline constexpr int kObjects = 64;                // object codes 0..63
inline constexpr int kColours = 8;                 // colours 0..7
inline constexpr int kCellPixels = 4;              // an object cell, in the sheet and the window
inline constexpr int kQuarterPixels = 2;           // a tile: one quarter of an object cell
inline constexpr int kDarkGroundBand = 8;          // bands 8..15: colours 0..7 on dark blue
inline constexpr int kPaintedBands = 16;           // bands 0..15 come painted in the bitmap
inline constexpr int kTurnedBand = 16;             // bands 16..31: bands 0..15 turned half a turn
inline constexpr int kTurnedMaskRow = 4;           // mask rows 4..7: rows 0..3 turned
inline constexpr uint32_t kDarkGround = 0x010042;  // red 1, green 0, blue 66

inline Surface& objectSheet(Display& display) { return display.spriteSheet; }
inline Surface& maskSheet(Display& display) { return display.tileSheet; }

// Object g's cell in band k.
constexpr SheetCell objectCell(int object, int band) {
    return {kCellPixels * object, kCellPixels * band};
}

// The quarter of its object's cell that tile code t is, in band k:
//   t & 3 = 0 top right, 1 bottom right, 2 top left, 3 bottom left.
constexpr SheetCell tileQuarter(int tileCode, int band) {
    const SheetCell cell = objectCell(tileCode / 4, band);
    return {cell.x + ((tileCode & 3) <= 1 ? kQuarterPixels : 0),
            cell.y + ((tileCode & 1) != 0 ? kQuarterPixels : 0)};
}

// Object n's mask, upright or turned.
constexpr SheetCell maskCell(int object, bool turned) {
    return {kCellPixels * object, turned ? kTurnedMaskRow : 0};
}

static_assert(kObjectSheetWidth == kCellPixels * kObjects);
static_assert(kObjectSheetHeight == kCellPixels * 2 * kPaintedBands);
static_assert(tileQuarter(0x4D, 0) == SheetCell{78, 2});
static_assert(tileQuarter(0x4D, kDarkGroundBand) == SheetCell{78, 34});

}  // namespace zoop::juxlow
