// Zoop Trovel's sheets as sheetgen paints them: sizes and depths, the sprite bands
// really flipped with black around the picture, the two tile banks different (bank-1
// art of its own, else the bank-0 picture in inverse), art that does not fit refused;
// and the board's own art, which fits the layout.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "boards/trovel/trovel_descriptor.h"
#include "boards/trovel/trovel_sheets.h"
#include "paint/art.h"
#include "paint/sheet_recipe.h"
#include "tests/support/sheet_checks.h"

namespace zoop::paint {
namespace {

using namespace zoop::trovel;

// Four colours; colour code k maps pens 1..3 to colours k % 3 + 1 onwards, so the
// code painted is visible in the pixel values.
ArtSet fixtureArt() {
    ArtSet art;
    art.palette = {{0, 0, 0}, {255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
    for (int k = 0; k < kColourCodes; ++k) {
        art.colourCodes.push_back({0, static_cast<uint8_t>(1 + k % 3),
                                   static_cast<uint8_t>(1 + (k + 1) % 3),
                                   static_cast<uint8_t>(1 + (k + 2) % 3)});
    }
    PenGrid sprite(16, 16);
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 4; ++x) sprite.set(x, y, 2);  // mark the top-left corner
    }
    art.sprites[5] = sprite;
    PenGrid line(8, 8);
    for (int x = 0; x < 8; ++x) line.set(x, 0, 1);  // a line along the top
    art.tiles[0x41] = line;
    art.tiles[0x42] = line;
    PenGrid dot(8, 8);
    for (int y = 4; y < 8; ++y) {
        for (int x = 4; x < 8; ++x) dot.set(x, y, 3);  // bank 1 of 0x42: a bottom-right dot
    }
    art.tiles[0x142] = dot;
    return art;
}

const SheetRecipe& sheet(int id) { return testing::sheetRecipe(trovelSheetRecipes(), id); }

IndexedImage paint(int id, const ArtSet& art) {
    IndexedImage image;
    std::string error;
    EXPECT_TRUE(sheet(id).build(art, image, error)) << error;
    return image;
}

TEST(TrovelSheets, SizesAndDepths) {
    EXPECT_EQ(sheet(kTileSheetId).width, 512);
    EXPECT_EQ(sheet(kTileSheetId).height, 128);
    EXPECT_EQ(sheet(kSpriteSheetId).width, 256);
    EXPECT_EQ(sheet(kSpriteSheetId).height, 512);
    EXPECT_EQ(sheet(kTileSheetId).format.bitsPerPixel, 8);
    EXPECT_EQ(sheet(kSpriteSheetId).format.bitsPerPixel, 8);
    const IndexedImage tiles = paint(kTileSheetId, fixtureArt());
    EXPECT_EQ(tiles.width, kTileSheetWidth);
    EXPECT_EQ(tiles.height, kTileSheetHeight);
}

TEST(TrovelSheets, SpriteBandsHoldTheFlippedPicturesOnBlack) {
    const ArtSet art = fixtureArt();
    const IndexedImage image = paint(kSpriteSheetId, art);
    // Sprite 5 in colour 7, band f: the corner pixel of the mark, pen 2; black elsewhere.
    const int code = 5;
    const int colour = 7;
    const uint8_t pen2 = art.colourCodes[colour][2];
    struct Mark {
        int flipBits;
        int x;
        int y;
    };
    for (const Mark& m : {Mark{0, 0, 0}, Mark{1, 0, 3}, Mark{2, 3, 0}, Mark{3, 3, 3}}) {
        SCOPED_TRACE(::testing::Message() << "band " << m.flipBits);
        testing::expectOnlyPixel(image, spriteCell(code, m.flipBits, colour), kSpriteCellPixels,
                                 m.x, m.y, pen2);
    }
    EXPECT_EQ(image.palette[0], (Rgb{0, 0, 0}));  // index 0 is black, as OR needs
}

TEST(TrovelSheets, TheTwoBanksDiffer) {
    const ArtSet art = fixtureArt();
    const IndexedImage image = paint(kTileSheetId, art);
    const auto cellPixels = [&](int code, int colour, int bank) {
        const SheetCell cell = tileCell(code, colour, bank);
        return std::array<uint8_t, 4>{image.at(cell.x, cell.y), image.at(cell.x + 1, cell.y),
                                      image.at(cell.x, cell.y + 1),
                                      image.at(cell.x + 1, cell.y + 1)};
    };
    for (int k : {0, 1, 2, 31}) {
        SCOPED_TRACE(k);
        const uint8_t pen1 = art.colourCodes[k][1];
        const uint8_t pen3 = art.colourCodes[k][3];
        // 0x41 has no bank-1 art: its line along the top, and in bank 1 the cell in
        // inverse.
        EXPECT_EQ(cellPixels(0x41, k, 0), (std::array<uint8_t, 4>{pen1, pen1, 0, 0}));
        EXPECT_EQ(cellPixels(0x41, k, 1), (std::array<uint8_t, 4>{0, 0, pen1, pen1}));
        // 0x42 has: a dot at the bottom right in bank 1.
        EXPECT_EQ(cellPixels(0x42, k, 0), (std::array<uint8_t, 4>{pen1, pen1, 0, 0}));
        EXPECT_EQ(cellPixels(0x42, k, 1), (std::array<uint8_t, 4>{0, 0, 0, pen3}));
    }
    // Every code looks different in the two banks, generated patterns included.
    for (int code = 0; code < kTileCodes; ++code) {
        if (code == 0x42) continue;  // its own bank-1 art, checked above
        EXPECT_NE(cellPixels(code, 2, 0), cellPixels(code, 2, 1)) << "tile " << code;
    }
}

TEST(TrovelSheets, ArtThatDoesNotFitIsRefused) {
    ArtSet art = fixtureArt();
    art.tiles[0x200] = PenGrid(8, 8, 1);  // beyond bank 1
    IndexedImage image;
    std::string error;
    EXPECT_FALSE(sheet(kTileSheetId).build(art, image, error));
    EXPECT_NE(error.find("tile 512"), std::string::npos) << error;

    art = fixtureArt();
    art.colourCodes.pop_back();
    EXPECT_FALSE(sheet(kSpriteSheetId).build(art, image, error));
    EXPECT_NE(error.find("31 colour codes"), std::string::npos) << error;
}

TEST(TrovelArt, FitsTheLayoutAndEveryTileChangesWithTheBank) {
    ArtSet art;
    std::string error;
    ASSERT_TRUE(loadArtDir(ZOOP_TROVEL_ART_DIR, art, error)) << error;
    for (const SheetRecipe& recipe : trovelSheetRecipes()) {
        IndexedImage image;
        EXPECT_TRUE(recipe.build(art, image, error)) << recipe.id << ": " << error;
    }
    // The lamp block (0xC2) and the lantern (0xC4-0xC7) are the same in both banks on
    // purpose: the game changes them in either bank.
    const IndexedImage tiles = paint(kTileSheetId, art);
    for (int code = 0; code < kTileCodes; ++code) {
        if (code == 0xC2 || (code >= 0xC4 && code <= 0xC7)) continue;
        bool differs = false;
        for (int k = 1; k < kColourCodes && !differs; ++k) {
            const SheetCell zero = tileCell(code, k, 0);
            const SheetCell one = tileCell(code, k, 1);
            for (int i = 0; i < 4; ++i) {
                differs |= tiles.at(zero.x + i % 2, zero.y + i / 2) !=
                           tiles.at(one.x + i % 2, one.y + i / 2);
            }
        }
        EXPECT_TRUE(differs) << "tile " << code;
    }
    for (int code : {0x00, 0x01, 0x02, 0x03, 0x04}) EXPECT_TRUE(art.sprites.count(code)) << code;
    for (int code : {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7, 0x1C0, 0x1C1, 0x1C2, 0x1C4,
                     0x1C5, 0x1C6, 0x1C7}) {
        EXPECT_TRUE(art.tiles.count(code)) << code;
    }
    // The lantern looks the same in both banks: each cell of bank 1 is its bank-0 cell.
    for (int code = 0xC4; code <= 0xC7; ++code) {
        for (int k = 0; k < kColourCodes; ++k) {
            const SheetCell zero = tileCell(code, k, 0);
            const SheetCell one = tileCell(code, k, 1);
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(tiles.at(zero.x + i % 2, zero.y + i / 2),
                          tiles.at(one.x + i % 2, one.y + i / 2))
                    << "tile " << code << " colour " << k;
            }
        }
    }
}

}  // namespace
}  // namespace zoop::paint
