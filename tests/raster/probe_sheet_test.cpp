// Probe sheets: every pixel names its own position.
#include <gtest/gtest.h>

#include "raster/probe_sheet.h"

namespace zoop {
namespace {

TEST(ProbeSheet, EachPixelEncodesItsSheetAndPosition) {
    const Surface sheet = makeProbeSheet(102, 4, 3);
    EXPECT_EQ(sheet.getPixel(0, 0), 0x400401u);
    EXPECT_EQ(sheet.getPixel(2, 1), 0x400C02u);
    EXPECT_EQ(makeProbeSheet(105, 1024, 512).getPixel(1023, 511), 0xB00200u);
}

TEST(ProbeSheet, DecodesBackToThePixelAndRejectsOtherSheets) {
    for (int id : {102, 103, 104, 105}) {
        SCOPED_TRACE(id);
        const Surface sheet = makeProbeSheet(id, 1024, 512);
        bool allDecoded = true;
        for (int y = 0; y < sheet.height(); y += 7) {
            for (int x = 0; x < sheet.width(); x += 5) {
                int px = -1, py = -1;
                const uint32_t colour = sheet.getPixel(x, y);
                if (colour == 0 || !decodeProbePixel(colour, id, px, py) || px != x || py != y ||
                    decodeProbePixel(colour, id + 1, px, py)) {
                    allDecoded = false;
                }
            }
        }
        EXPECT_TRUE(allDecoded);
    }
    int x = 0, y = 0;
    EXPECT_FALSE(decodeProbePixel(0, 102, x, y));
    EXPECT_FALSE(decodeProbePixel(0x400400, 102, x, y));  // y field 0 is no probe pixel
}

TEST(ProbeSheet, MaskSheetIsAllBlack) {
    const Surface mask = makeProbeSheet(kMaskSheetBitmapId, 256, 8);
    EXPECT_EQ(mask, Surface(256, 8));
    int x = 0, y = 0;
    EXPECT_FALSE(decodeProbePixel(0, kMaskSheetBitmapId, x, y));
}

}  // namespace
}  // namespace zoop
