// A board's sheets as sheetgen paints them, for the boards' sheet-layout tests: one
// recipe found by its sheet id, every sheet of a layout painted, and the check that a
// sprite cell holds one marked pixel on black.
//
//     const SheetRecipe& tiles = sheetRecipe(paint::quarbleSheetRecipes(), quarble::kTileSheetId);
//     ASSERT_NO_FATAL_FAILURE(paintEverySheet(paint::hobarthSheetRecipes(), art, sheets));
//     expectOnlyPixel(image, spriteCell(5, flipBits, 7), kSpriteCellPixels, 3, 0, pen);
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <span>
#include <stdexcept>
#include <string>

#include "boards/common/sheet_cell.h"
#include "paint/art.h"
#include "paint/sheet_recipe.h"

namespace zoop::testing {

inline const paint::SheetRecipe& sheetRecipe(std::span<const paint::SheetRecipe> recipes, int id) {
    for (const paint::SheetRecipe& recipe : recipes) {
        if (recipe.id == id) return recipe;
    }
    throw std::logic_error("no sheet " + std::to_string(id) + " among the board's recipes");
}

// One painted sheet and the bitmap format its recipe writes it in.
struct PaintedSheet {
    paint::IndexedImage image;
    paint::BmpFormat format;
};

// Paints every sheet of the layout from art into sheets (by sheet id), each at its
// recipe's size.
inline void paintEverySheet(std::span<const paint::SheetRecipe> recipes, const paint::ArtSet& art,
                            std::map<int, PaintedSheet>& sheets) {
    for (const paint::SheetRecipe& recipe : recipes) {
        paint::IndexedImage image;
        std::string error;
        ASSERT_TRUE(recipe.build(art, image, error)) << recipe.id << ": " << error;
        EXPECT_EQ(image.width, recipe.width);
        EXPECT_EQ(image.height, recipe.height);
        sheets[recipe.id] = {image, recipe.format};
    }
}

// Expects the cellPixels x cellPixels block of image at cell to hold pen at (x, y) and
// 0 everywhere else.
inline void expectOnlyPixel(const paint::IndexedImage& image, SheetCell cell, int cellPixels, int x,
                            int y, uint8_t pen) {
    for (int dy = 0; dy < cellPixels; ++dy) {
        for (int dx = 0; dx < cellPixels; ++dx) {
            const uint8_t expected = (dx == x && dy == y) ? pen : 0;
            EXPECT_EQ(image.at(cell.x + dx, cell.y + dy), expected)
                << "pixel (" << dx << ", " << dy << ")";
        }
    }
}

}  // namespace zoop::testing
