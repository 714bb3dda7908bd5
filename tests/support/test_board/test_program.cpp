#include "tests/support/test_board/test_program.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "machine/arcade_machine.h"
#include "paint/bmp_writer.h"
#include "paint/font_strip.h"

namespace zoop {

namespace {

// Each number is the line's y; a test that draws the lines works out x from the width of the text.
constexpr std::array<SplashLine, 7> kTestSplash = {{
    {"ZOOP TEST", 2},
    {"WWW.", 24},
    {"ZOOP", 30},
    {"KALVERT", 36},
    {"GAMES", 42},
    {".COM", 48},
    {"FROM KALVERT", 64},
}};

// One picture from the second sheet: its marker cell.
constexpr std::array<SplashPicture, 1> kTestPictures = {{{0, 0, 4, 4, 26, 14}}};

// Both sheets are this wide; the background sheet is twice as tall.
constexpr int kSheetSize = 64;

// Takes a colour as 0xRRGGBB; the casts keep the low byte of each shift, so 0xFFFF00 becomes 255,
// 255, 0.
paint::Rgb rgbOf(uint32_t colour) {
    return {static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
            static_cast<uint8_t>(colour)};
}

// The bitmaps are written by sheetgen's own writer, at 24 bits per pixel.
std::vector<uint8_t> encodeBmp(const paint::IndexedImage& image) {
    std::vector<uint8_t> bytes;
    std::string error;
    paint::writeBmp(image, {24, paint::Compression::none}, bytes, error);
    return bytes;
}

paint::IndexedImage fontStrip() {
    const paint::ProgramStyle style{"Zoop Test", {rgbOf(kTestFontColour)}, {24}};
    return paint::makeFontStrip(style);
}

// The first sheet all background colour, the second black but for its marker cell.
paint::IndexedImage backgroundSheet() {
    // At 64 x 128 the sheet covers the whole 56 x 72 background, which 64 rows would not.
    return paint::IndexedImage(kSheetSize, kSheetSize * 2, {rgbOf(kTestBackgroundColour)});
}

paint::IndexedImage markerSheet() {
    // Pen 0 is black and pen 1 the marker colour; the loop below sets pen 1 in the 4 x 4 cell that
    // the board blits from (0, 0).
    paint::IndexedImage sheet(kSheetSize, kSheetSize, {{0, 0, 0}, rgbOf(kTestMarkerColour)});
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) sheet.set(x, y, 1);
    return sheet;
}

}  // namespace

// clang-format off
const ProgramTable testProgram = {
    .windowClassName = "ZOOPTEST_1", .programName = "Zoop Test",
    .windowWidth = 56, .windowHeight = 72, .cornerOffsetX = 28, .cornerOffsetY = 36,
    .present = {56, 72}, .background = {56, 72}, .composite = {},
    .fontBitmapId = 101, .firstSheetBitmapId = 102, .secondSheetBitmapId = 103,
    .splashLines = kTestSplash, .splashPictures = kTestPictures,
};
const ProgramTable testProgramAllKeys = {
    .windowClassName = "ZOOPTEST_2", .programName = "Zoop Test",
    .windowWidth = 56, .windowHeight = 72, .cornerOffsetX = 28, .cornerOffsetY = 36,
    .present = {56, 72}, .background = {56, 72}, .composite = {56, 72},
    .fontBitmapId = 101, .firstSheetBitmapId = 102, .secondSheetBitmapId = 103,
    .splashLines = kTestSplash, .splashPictures = kTestPictures,
};
// clang-format on

const ResourceTable& testResources() {
    // These statics are built once, on the first call. The table is declared last and so destroyed
    // first, which means that the buffers and the message it is made from outlive it.
    static const std::vector<uint8_t> font = encodeBmp(fontStrip());
    static const std::vector<uint8_t> tiles = encodeBmp(backgroundSheet());
    static const std::vector<uint8_t> sprites = encodeBmp(markerSheet());
    static const std::string message = missingRomMessage("Zoop Test");
    static const std::array<BitmapResource, 3> bitmaps = {{
        {101, font},
        {102, tiles},
        {103, sprites},
    }};
    static const ResourceTable table{bitmaps, message};
    return table;
}

}  // namespace zoop
