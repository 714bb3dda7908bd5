/*
 * Provides two small programs for tests, with bitmaps drawn in code instead of loaded from files.
 * The font strip, background sheet and marker sheet are painted on surfaces, encoded as .bmp files
 * in memory and listed by testResources under the ids that both program tables name. Those ids
 * must stay the same in all three places.
 */
#include "tools/run/test_program.h"

#include <array>
#include <cstdint>
#include <vector>

#include "machine/arcade_machine.h"
#include "shell/glyphs.h"
#include "shell/surface.h"

namespace zoop {

namespace {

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

constexpr int kSheetSize = 64;

// Writes the low byte first, as .bmp files need: 0x1234 goes out as 0x34, 0x12.
void put16(std::vector<uint8_t>& out, uint32_t v) {
    out.push_back(static_cast<uint8_t>(v));
    out.push_back(static_cast<uint8_t>(v >> 8));
}
void put32(std::vector<uint8_t>& out, uint32_t v) {
    put16(out, v & 0xFFFF);
    put16(out, v >> 16);
}

// A 24-bit bottom-up .bmp file of the surface.
std::vector<uint8_t> encodeBmp(const Surface& surface) {
    const int w = surface.width();
    const int h = surface.height();
    // Rows are filled up to a multiple of 4 bytes. A width of 5 needs 15 bytes, and (15 + 3) & ~3
    // makes 16, so the padding loop adds one.
    const uint32_t rowBytes = static_cast<uint32_t>((w * 3 + 3) & ~3);
    const uint32_t imageBytes = rowBytes * static_cast<uint32_t>(h);
    std::vector<uint8_t> out;
    out.push_back('B');
    out.push_back('M');
    put32(out, 54 + imageBytes);
    put32(out, 0);
    // The pixels start after a 14-byte file header and a 40-byte info header, so 54 must change if
    // a header field is added.
    put32(out, 54);
    put32(out, 40);
    put32(out, static_cast<uint32_t>(w));
    // A positive height tells readers that the bottom row comes first, which is why the loop below
    // runs from h - 1 down to 0.
    put32(out, static_cast<uint32_t>(h));
    put16(out, 1);
    put16(out, 24);
    put32(out, 0);
    put32(out, imageBytes);
    put32(out, 2835);
    put32(out, 2835);
    put32(out, 0);
    put32(out, 0);
    for (int y = h - 1; y >= 0; --y) {
        for (int x = 0; x < w; ++x) {
            const uint32_t c = surface.getPixel(x, y);
            // The low byte of a colour is blue, so the bytes go out as blue, green, red, the order
            // a 24-bit .bmp uses.
            out.push_back(static_cast<uint8_t>(c));
            out.push_back(static_cast<uint8_t>(c >> 8));
            out.push_back(static_cast<uint8_t>(c >> 16));
        }
        for (uint32_t pad = static_cast<uint32_t>(w) * 3; pad < rowBytes; ++pad) out.push_back(0);
    }
    return out;
}

// Paints the glyph table into one strip, with every glyph at the column glyphStartX gives it.
// Cells other than '#' keep the colour of a new surface.
Surface fontStrip() {
    Surface strip(kFontStripWidth, kFontStripHeight);
    for (int i = 0; i < kGlyphCount; ++i) {
        const Glyph& glyph = glyphTable[static_cast<size_t>(i)];
        for (int row = 0; row < kGlyphHeight; ++row) {
            for (int col = 0; col < glyph.width; ++col) {
                if (glyph.rows[static_cast<size_t>(row)][static_cast<size_t>(col)] == '#') {
                    strip.setPixel(glyphStartX(i) + col, row, kTestFontColour);
                }
            }
        }
    }
    return strip;
}

// One plain colour, 64 wide and 128 high.
Surface backgroundSheet() {
    Surface sheet(kSheetSize, kSheetSize * 2);
    sheet.fill(kTestBackgroundColour);
    return sheet;
}

// The marker fills just the 4 x 4 cell at the top left, where the splash picture is taken from.
Surface markerSheet() {
    Surface sheet(kSheetSize, kSheetSize);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x) sheet.setPixel(x, y, kTestMarkerColour);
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
    .keyLayout = kArrowDigitLayout, .variant = WindowProcedureVariant::arrowsAndDigits,
};
// Differs from testProgram in its class name, its composite size, its key layout and its window
// procedure variant.
const ProgramTable testProgramAllKeys = {
    .windowClassName = "ZOOPTEST_2", .programName = "Zoop Test",
    .windowWidth = 56, .windowHeight = 72, .cornerOffsetX = 28, .cornerOffsetY = 36,
    .present = {56, 72}, .background = {56, 72}, .composite = {56, 72},
    .fontBitmapId = 101, .firstSheetBitmapId = 102, .secondSheetBitmapId = 103,
    .splashLines = kTestSplash, .splashPictures = kTestPictures,
    .keyLayout = kFullKeyLayout, .variant = WindowProcedureVariant::allKeys,
};
// clang-format on

const ResourceTable& testResources() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and later calls encode nothing again.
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
