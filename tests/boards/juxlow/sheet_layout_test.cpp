// Zoop Juxlow's sheets as sheetgen paints them from art/: the geometry the video
// relies on, the dark ground, the masks' exact relation to the pictures, and art that
// would break that relation refused.
#include <gtest/gtest.h>

#include <string>

#include "boards/juxlow/juxlow_descriptor.h"
#include "boards/juxlow/juxlow_sheets.h"
#include "paint/art.h"
#include "paint/sheet_recipe.h"
#include "tests/support/sheet_checks.h"

namespace zoop::paint {
namespace {

using namespace zoop::juxlow;

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{255, 255, 255};
// The ground that takes the place of black in the second band of the object sheet.
constexpr Rgb kDarkBlue{1, 0, 66};

// Loads the art afresh for each test. A failed ASSERT in SetUp() keeps the test body from running,
// so the tests can rely on art being filled.
class JuxlowSheets : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(loadArtDir(ZOOP_JUXLOW_ART_DIR, art, error)) << error;
    }
    const SheetRecipe& recipe(int id) const {
        return testing::sheetRecipe(juxlowSheetRecipes(), id);
    }
    bool build(int id, IndexedImage& image, std::string& error) const {
        return recipe(id).build(art, image, error);
    }
    ArtSet art;
};

// One pass over the upright band checks four bands together, each at a fixed distance below it:
// upright, the same on dark blue, and the two turned bands, which are painted plain black.
TEST_F(JuxlowSheets, ObjectsComeInEightColoursThenOnDarkBlueThenBlack) {
    IndexedImage objects;
    std::string error;
    ASSERT_TRUE(build(kObjectSheetId, objects, error)) << error;
    EXPECT_EQ(recipe(kObjectSheetId).format.bitsPerPixel, 8);
    ASSERT_EQ(objects.width, kObjectSheetWidth);
    ASSERT_EQ(objects.height, kObjectSheetHeight);
    for (int y = 0; y < 4 * kDarkGroundBand; ++y) {
        for (int x = 0; x < kObjectSheetWidth; ++x) {
            const Rgb upright = objects.colourAt(x, y);
            const Rgb dark = objects.colourAt(x, y + 4 * kDarkGroundBand);
            ASSERT_EQ(dark, upright == kBlack ? kDarkBlue : upright) << x << ", " << y;
            // A figure pixel in dark blue could not be told from the ground in the second band.
            ASSERT_NE(upright, kDarkBlue);
            ASSERT_EQ(objects.colourAt(x, y + 4 * kTurnedBand), kBlack);
            ASSERT_EQ(objects.colourAt(x, y + 4 * (kTurnedBand + kDarkGroundBand)), kBlack);
        }
    }
    // The demo's blank and lit tiles: object 0 is black, object 1 solid in every colour.
    for (int k = 0; k < kColours; ++k) {
        for (int j = 0; j < 4; ++j) {
            for (int i = 0; i < 4; ++i) {
                EXPECT_EQ(objects.colourAt(objectCell(0, k).x + i, objectCell(0, k).y + j), kBlack);
                EXPECT_NE(objects.colourAt(objectCell(1, k).x + i, objectCell(1, k).y + j), kBlack);
            }
        }
    }
}

// One mask serves an object in all its colours, so the black pixels must be the same ones in every
// colour row. White marks the ground and black the figure.
TEST_F(JuxlowSheets, MasksAreWhiteExactlyWhereThePicturesAreBlack) {
    IndexedImage objects, masks;
    std::string error;
    ASSERT_TRUE(build(kObjectSheetId, objects, error)) << error;
    ASSERT_TRUE(build(kMaskSheetId, masks, error)) << error;
    EXPECT_EQ(recipe(kMaskSheetId).format.bitsPerPixel, 4);
    ASSERT_EQ(masks.width, kMaskSheetWidth);
    ASSERT_EQ(masks.height, kMaskSheetHeight);
    // The masks take a single row of 4 x 4 cells, with object n at x = 4 x n, as in each colour
    // row of the object sheet.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < kMaskSheetWidth; ++x) {
            const Rgb mask = masks.colourAt(x, y);
            ASSERT_TRUE(mask == kWhite || mask == kBlack);
            for (int k = 0; k < kColours; ++k) {
                ASSERT_EQ(mask == kWhite, objects.colourAt(x, objectCell(0, k).y + y) == kBlack)
                    << "object " << x / 4 << " colour " << k;
            }
            ASSERT_EQ(masks.colourAt(x, kTurnedMaskRow + y), kBlack);
        }
    }
}

TEST_F(JuxlowSheets, AColourWithABlackOrDarkBluePenIsRefused) {
    for (const Rgb refused : {kBlack, kDarkBlue}) {
        // A fresh copy each time, so the art holds one refused colour and the error can't come
        // from the other.
        ArtSet broken = art;
        broken.palette.push_back(refused);
        // The colour just added is the palette's last entry, and colour 3's pen 2 is pointed at
        // it.
        broken.colourCodes[3][2] = static_cast<uint8_t>(broken.palette.size() - 1);
        // Both recipes must refuse: a black pen would turn figure pixels into ground in that one
        // colour, and no single mask could then fit all of them.
        for (int id : {kObjectSheetId, kMaskSheetId}) {
            IndexedImage image;
            std::string error;
            EXPECT_FALSE(recipe(id).build(broken, image, error));
            EXPECT_NE(error.find("colour 3 pen 2"), std::string::npos) << error;
        }
    }
}

}  // namespace
}  // namespace zoop::paint
