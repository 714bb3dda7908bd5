// A board's sheets as sheetgen paints them, for the boards' sheet-layout tests: one
// recipe found by its sheet id, every sheet of a layout painted, and the check that a
// sprite cell holds one marked pixel on black.
//
//     const SheetRecipe& tiles = sheetRecipe("quarble", quarble::kTileSheetId);
//     ASSERT_NO_FATAL_FAILURE(paintEverySheet("hobarth", art, sheets));
//     expectOnlyPixel(image, spriteCell(5, flipBits, 7), kSpriteCellPixels, 3, 0, pen);
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>

#include "shell/display.h"
#include "tools/sheetgen/art.h"
#include "tools/sheetgen/layout.h"

namespace zoop::testing {

inline const sheetgen::SheetRecipe& sheetRecipe(const char* layoutName, int id) {
    const sheetgen::Layout* layout = sheetgen::findLayout(layoutName);
    if (layout == nullptr) throw std::logic_error(std::string("no layout ") + layoutName);
    for (const sheetgen::SheetRecipe& recipe : layout->sheets) {
        if (recipe.id == id) return recipe;
    }
    throw std::logic_error(std::string("no sheet ") + std::to_string(id) + " in " + layoutName);
}

// One painted sheet and the bitmap format its recipe writes it in.
struct PaintedSheet {
    sheetgen::IndexedImage image;
    sheetgen::BmpFormat format;
};

// Paints every sheet of the layout from art into sheets (by sheet id), each at its
// recipe's size.
inline void paintEverySheet(const char* layoutName, const sheetgen::ArtSet& art,
                            std::map<int, PaintedSheet>& sheets) {
    const sheetgen::Layout* layout = sheetgen::findLayout(layoutName);
    ASSERT_NE(layout, nullptr);
    for (const sheetgen::SheetRecipe& recipe : layout->sheets) {
        sheetgen::IndexedImage image;
        std::string error;
        ASSERT_TRUE(recipe.build(art, image, error)) << recipe.id << ": " << error;
        EXPECT_EQ(image.width, recipe.width);
        EXPECT_EQ(image.height, recipe.height);
        sheets[recipe.id] = {image, recipe.format};
    }
}

// Expects the cellPixels x cellPixels block of image at cell to hold pen at (x, y) and
// 0 everywhere else.
inline void expectOnlyPixel(const sheetgen::IndexedImage& image, SheetCell cell, int cellPixels,
                            int x, int y, uint8_t pen) {
    for (int dy = 0; dy < cellPixels; ++dy) {
        for (int dx = 0; dx < cellPixels; ++dx) {
            const uint8_t expected = (dx == x && dy == y) ? pen : 0;
            EXPECT_EQ(image.at(cell.x + dx, cell.y + dy), expected)
                << "pixel (" << dx << ", " << dy << ")";
        }
    }
}

}  // namespace zoop::testing
