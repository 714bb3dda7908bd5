// The glyph table and the five-pixel font.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "raster/font.h"
#include "raster/glyphs.h"
#include "raster/probe_sheet.h"

namespace zoop {
namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

// The font strip painted from the glyph table, white on black.
Surface fontStrip() {
    Surface strip(kFontStripWidth, kFontStripHeight);
    for (int i = 0; i < kGlyphCount; ++i) {
        const Glyph& g = glyphTable[static_cast<size_t>(i)];
        for (int y = 0; y < kGlyphHeight; ++y) {
            for (int x = 0; x < g.width; ++x) {
                if (g.rows[static_cast<size_t>(y)][static_cast<size_t>(x)] == '#') {
                    strip.setPixel(glyphStartX(i) + x, y, kWhite);
                }
            }
        }
    }
    return strip;
}

TEST(GlyphTable, MatchesTheCharacterWidthAndStartColumns) {
    const std::string characters = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 .";
    const std::array<int, kGlyphCount> startX = {
        0,  4,  8,  11, 15, 18, 21, 25,  29,  31,  35,  39,  42,  48,  53,  57,  61,  65,  69,
        72, 76, 80, 84, 90, 94, 98, 102, 106, 108, 111, 114, 118, 121, 125, 128, 132, 136, 138};
    int end = 0;
    for (int i = 0; i < kGlyphCount; ++i) {
        const Glyph& g = glyphTable[static_cast<size_t>(i)];
        SCOPED_TRACE(g.character);
        EXPECT_EQ(g.character, characters[static_cast<size_t>(i)]);
        EXPECT_EQ(glyphIndex(g.character), i);
        EXPECT_EQ(glyphStartX(i), startX[static_cast<size_t>(i)]);
        for (std::string_view row : g.rows) EXPECT_EQ(row.size(), static_cast<size_t>(g.width));
        end = glyphStartX(i) + g.width + 1;
    }
    EXPECT_EQ(end, kFontStripWidth);
    EXPECT_EQ(glyphIndex('a'), -1);
    EXPECT_EQ(glyphIndex('!'), -1);
}

TEST(Font, TextWidth) {
    const struct {
        const char* text;
        int width;
    } cases[] = {{"A", 3},  {"", 0},     {"ZOOP QUARBLE", 43}, {"FROM KALVERT", 44},
                 {"a", -1}, {"abc", -1}, {"aAb", 3},           {"MW1.", 15}};
    for (const auto& c : cases) EXPECT_EQ(textWidth(c.text), c.width) << '"' << c.text << '"';
}

TEST(Font, DrawsTheGlyphRowsWithOneBlackColumnBetween) {
    // "MW1." at (2, 1), the rows of each glyph followed by its separator column.
    const std::vector<std::string> expected = {
        "..................", "..#...#.#...#.#...", "..##.##.#...#.#...", "..#.#.#.#.#.#.#...",
        "..#...#.##.##.#...", "..#...#.#...#.#.#.", "..................",
    };
    const Surface strip = fontStrip();
    Surface s(18, 7);
    drawText(s, strip, 2, 1, "MW1.");
    for (int y = 0; y < s.height(); ++y) {
        std::string row;
        for (int x = 0; x < s.width(); ++x) row += s.getPixel(x, y) == kWhite ? '#' : '.';
        EXPECT_EQ(row, expected[static_cast<size_t>(y)]) << "row " << y;
    }
}

TEST(Font, CharactersWithoutAGlyphTakeNoRoom) {
    const Surface strip = fontStrip();
    Surface plain(30, 5);
    Surface mixed(30, 5);
    drawText(plain, strip, 1, 0, "ZOOP");
    drawText(mixed, strip, 1, 0, "ZoO!OPpq");
    EXPECT_EQ(mixed, plain);
}

TEST(Font, DrawingTheSameTextTwiceRestoresTheSurface) {
    const Surface strip = fontStrip();
    const Surface before = makeProbeSheet(102, 20, 8);
    Surface s = before;
    drawText(s, strip, 3, 2, "ZOOP");
    EXPECT_NE(s, before);
    drawText(s, strip, 3, 2, "ZOOP");
    EXPECT_EQ(s, before);
}

TEST(Font, CentresWithTruncatingDivision) {
    const struct {
        const char* text;
        int windowWidth;
        int x;
    } cases[] = {
        {"ZOOP QUARBLE", 56, 6},  // (56 - 43) / 2
        {"FROM KALVERT", 56, 6},
        {"FROM KALVERT", 64, 10},
        {"MMMMMMMMMM", 56, -1},  // (56 - 59) / 2 truncates toward zero
    };
    const Surface strip = fontStrip();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Surface centred(c.windowWidth, 8);
        Surface placed(c.windowWidth, 8);
        drawCentred(centred, strip, c.windowWidth, 2, c.text);
        drawText(placed, strip, c.x, 2, c.text);
        EXPECT_EQ(centred, placed);
    }
}

}  // namespace
}  // namespace zoop
