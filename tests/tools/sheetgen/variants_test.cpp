// Mirror images, the flip bands and cell geometry of the Quarble sheets, and the
// generated patterns that stand in for codes without art.
#include <gtest/gtest.h>

#include <set>

#include "boards/quarble/quarble_sheets.h"
#include "grid_text.h"
#include "tools/sheetgen/layout.h"
#include "tools/sheetgen/pattern.h"
#include "tools/sheetgen/pen_grid.h"
#include "tools/sheetgen/reduce.h"

namespace zoop::sheetgen {
namespace {

// Bit 0 reverses the order of the rows and bit 1 the order of the columns. The 1 at the top left
// therefore lands at the bottom left for 1, at the top right for 2 and at the bottom right for 3.
// The picture has no symmetry, so a mixed-up pair of flips cannot pass.
TEST(Variants, FlipBitsMirrorAsSeenInTheWindow) {
    const PenGrid picture = gridFromRows({"12.", "...", "..3"});
    struct Case {
        int flipBits;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{0, {"12.", "...", "..3"}},    // as drawn
                          Case{1, {"..3", "...", "12."}},    // top to bottom
                          Case{2, {".21", "...", "3.."}},    // left to right
                          Case{3, {"3..", "...", ".21"}}}) {  // both: half a turn
        EXPECT_EQ(rowsOf(flipped(picture, c.flipBits)), c.expected) << "flip bits " << c.flipBits;
    }
    EXPECT_EQ(turnedHalf(picture), flipped(picture, 3));
}

// Four colours; colour code k maps pens 1..3 to colours k % 3 + 1 onwards, so the
// code painted is visible in the pixel values.
ArtSet fixtureArt() {
    ArtSet art;
    art.palette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    for (int k = 0; k < 32; ++k) {
        // Pen 0 maps to colour 0 in every code. For k = 7 the remainder is 1, so pens 1, 2, 3
        // become colours 2, 3, 1; the mapping repeats every three codes.
        art.colourCodes.push_back({0, static_cast<uint8_t>(1 + k % 3),
                                   static_cast<uint8_t>(1 + (k + 1) % 3),
                                   static_cast<uint8_t>(1 + (k + 2) % 3)});
    }
    PenGrid sprite(16, 16);
    // Sheets hold pictures at a quarter of their size, so this 4x4 block comes out as exactly one
    // pixel, which makes its place after a flip easy to state.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) sprite.set(x, y, 2);  // mark the top-left corner
    }
    art.sprites[5] = sprite;
    PenGrid tile(8, 8);
    for (int x = 0; x < 8; ++x) tile.set(x, 0, 1);  // a line along the top
    art.tiles[0x41] = tile;
    return art;
}

// An unknown id throws, which GoogleTest reports as a failure of the calling test, so callers can
// use the result without a check.
const SheetRecipe& sheet(int id) {
    for (const SheetRecipe& recipe : findLayout("quarble")->sheets) {
        if (recipe.id == id) return recipe;
    }
    throw std::logic_error("no such sheet");
}

using namespace zoop::quarble;

TEST(QuarbleSheets, SizesAndDepths) {
    EXPECT_EQ(sheet(kTileSheetId).width, kTileSheetWidth);
    EXPECT_EQ(sheet(kTileSheetId).height, kTileSheetHeight);
    EXPECT_EQ(sheet(kSpriteSheetId).width, kSpriteSheetWidth);
    EXPECT_EQ(sheet(kSpriteSheetId).height, kSpriteSheetHeight);
    EXPECT_EQ(sheet(kTileSheetId).format.bitsPerPixel, 4);
    EXPECT_EQ(sheet(kSpriteSheetId).format.bitsPerPixel, 4);
}

TEST(QuarbleSheets, SpriteBandsHoldTheFlippedPictures) {
    const ArtSet art = fixtureArt();
    IndexedImage image;
    std::string error;
    ASSERT_TRUE(sheet(kSpriteSheetId).build(art, image, error)) << error;
    // The size must hold before any pixel is read, since the cell positions below assume the full
    // sheet.
    ASSERT_EQ(image.width, kSpriteSheetWidth);
    ASSERT_EQ(image.height, kSpriteSheetHeight);
    // Sprite 5 in colour 7, band f: the corner pixel of the mark, pen 2.
    const int code = 5;
    const int colour = 7;
    // For colour 7, pen 2 is 1 + 8 % 3 = 3, which differs from the background 0.
    const uint8_t pen2 = art.colourCodes[colour][2];
    struct Mark {
        int flipBits;
        int x;
        int y;
    };
    // The marked corner of the 4x4 cell moves with the flip: bit 0 takes y from 0 to 3, bit 1
    // takes x from 0 to 3.
    for (const Mark& m : {Mark{0, 0, 0}, Mark{1, 0, 3}, Mark{2, 3, 0}, Mark{3, 3, 3}}) {
        const SheetCell cell = spriteCell(code, m.flipBits, colour);
        for (int y = 0; y < kSpriteCellPixels; ++y) {
            for (int x = 0; x < kSpriteCellPixels; ++x) {
                // Every other pixel of the cell must stay 0, so a mark left behind in its
                // unflipped corner fails as well.
                const uint8_t expected = (x == m.x && y == m.y) ? pen2 : 0;
                EXPECT_EQ(image.at(cell.x + x, cell.y + y), expected)
                    << "band " << m.flipBits << " pixel (" << x << ", " << y << ")";
            }
        }
    }
}

TEST(QuarbleSheets, TileCellsArePaintedInTheirColourCode) {
    const ArtSet art = fixtureArt();
    IndexedImage image;
    std::string error;
    ASSERT_TRUE(sheet(kTileSheetId).build(art, image, error)) << error;
    // Codes 0, 1 and 2 cover the three different colour mappings, and 31 is the last code of the
    // fixture.
    for (int k : {0, 1, 2, 31}) {
        const int left = tileCell(0x41, k).x;
        const int top = tileCell(0x41, k).y;
        // The 8x8 tile shrinks to 2x2. The line fills only one of the four source rows behind the
        // upper pixels, yet they must show pen 1's colour, while the lower two stay 0.
        EXPECT_EQ(image.at(left, top), art.colourCodes[k][1]) << "colour " << k;
        EXPECT_EQ(image.at(left + 1, top), art.colourCodes[k][1]) << "colour " << k;
        EXPECT_EQ(image.at(left, top + 1), 0) << "colour " << k;
        EXPECT_EQ(image.at(left + 1, top + 1), 0) << "colour " << k;
    }
}

TEST(QuarbleSheets, ArtThatDoesNotFitIsRefused) {
    ArtSet art = fixtureArt();
    art.sprites[64] = PenGrid(16, 16, 1);
    IndexedImage image;
    std::string error;
    EXPECT_FALSE(sheet(kSpriteSheetId).build(art, image, error));
    EXPECT_NE(error.find("sprite 64"), std::string::npos) << error;

    // Starting again from the plain fixture leaves the missing colour code as the only thing
    // wrong, so the second refusal cannot come from sprite 64.
    art = fixtureArt();
    art.colourCodes.pop_back();
    EXPECT_FALSE(sheet(kTileSheetId).build(art, image, error));
    EXPECT_NE(error.find("31 colour codes"), std::string::npos) << error;
}

TEST(GeneratedPatterns, DistinctAtQuarterSizeForEveryCode) {
    for (int size : {8, 16}) {
        // The set is new for each size: codes must differ from one another within a size, not
        // between sizes.
        std::set<std::vector<std::string>> seen;
        for (int code = 0; code < 256; ++code) {
            // Size 8 reduces to 2x2 pixels. With four pens that allows 4^4 = 256 pictures, so 256
            // distinct codes use up every one, and changing one pattern means exchanging it with
            // another.
            const PenGrid reduced = reduceQuarter(generatedPattern(code, size, size));
            EXPECT_TRUE(seen.insert(rowsOf(reduced)).second) << "size " << size << " code " << code;
            const bool blank = reduced == PenGrid(size / 4, size / 4);
            // Exactly one blank is accepted, code 0x20 at size 8; the same code at size 16 must
            // show something.
            EXPECT_EQ(blank, size == 8 && code == 0x20) << "size " << size << " code " << code;
        }
    }
}

TEST(GeneratedPatterns, SpritePatternShowsItsFlips) {
    const PenGrid pattern = generatedPattern(0x2A, 16, 16);
    std::set<std::vector<std::string>> forms;
    // Flipping comes before reducing, and the set drops duplicates, so four entries mean the
    // reduced pattern looks different in every flip; any mirror or half-turn symmetry would leave
    // fewer.
    for (int f = 0; f < 4; ++f) forms.insert(rowsOf(reduceQuarter(flipped(pattern, f))));
    EXPECT_EQ(forms.size(), 4u);
}

}  // namespace
}  // namespace zoop::sheetgen
