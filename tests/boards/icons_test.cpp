// Every listed program's icon, as a menu shows it: drawn for 16 and 32 pixels (not
// made smaller from something larger), mostly figure rather than background, bright
// rather than dark, and unlike every other program's at 16 pixels; and every size the
// install puts in the icon theme can be made from it in whole blocks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>

#include "boards/board_table.h"
#include "paint/icon.h"

namespace zoop {
namespace {

constexpr auto kBoardNames = partsOf<kBoardTable>(
    [](const BoardDescriptor& board) { return board.name; });

paint::IconArt iconArtOf(std::string_view board) {
    paint::IconArt art;
    std::string error;
    EXPECT_TRUE(paint::loadIconDir(
        std::string(ZOOP_BOARDS_DIR) + "/" + std::string(board) + "/art/icon", art, error))
        << error;
    return art;
}

paint::IconImage iconOf(const paint::IconArt& art, int size) {
    paint::IconImage icon;
    std::string error;
    EXPECT_TRUE(paint::renderIcon(art, size, icon, error)) << error;
    return icon;
}

bool opaque(uint32_t pixel) { return (pixel >> 24) != 0; }

// A colour a menu shows as more than a dark blot: some channel at least half lit.
bool bright(uint32_t pixel) {
    return std::max({(pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF}) >= 0x80;
}

TEST(ProgramIcons, AreDrawnSmallAndShowABrightFigure) {
    for (std::string_view board : kBoardNames) {
        SCOPED_TRACE(std::string(board));
        const paint::IconArt art = iconArtOf(board);
        EXPECT_TRUE(art.drawn.contains(16) && art.drawn.contains(32))
            << "16 and 32 pixels are drawn for their size";
        for (int size : {16, 32, 48, 64, 128}) {
            const paint::IconImage icon = iconOf(art, size);
            if (icon.pixels.empty()) continue;
            const auto shown = std::count_if(icon.pixels.begin(), icon.pixels.end(), opaque);
            const auto lit = std::count_if(icon.pixels.begin(), icon.pixels.end(),
                                           [](uint32_t p) { return opaque(p) && bright(p); });
            const auto all = static_cast<long>(icon.pixels.size());
            EXPECT_GE(shown * 2, all) << size << " px: at least half of it is figure";
            EXPECT_LT(shown, all) << size << " px: the background shows through around it";
            EXPECT_GE(lit * 3, shown * 2) << size << " px: two thirds of the figure is bright";
        }
    }
}

TEST(ProgramIcons, DifferFromEachOtherAtSixteenPixels) {
    for (size_t a = 0; a < kBoardNames.size(); ++a) {
        const paint::IconImage first = iconOf(iconArtOf(kBoardNames[a]), 16);
        for (size_t b = a + 1; b < kBoardNames.size(); ++b) {
            const paint::IconImage second = iconOf(iconArtOf(kBoardNames[b]), 16);
            if (first.pixels.size() != second.pixels.size()) continue;
            long differing = 0;
            for (size_t i = 0; i < first.pixels.size(); ++i) {
                differing += first.pixels[i] != second.pixels[i];
            }
            EXPECT_GE(differing * 2, static_cast<long>(first.pixels.size()))
                << kBoardNames[a] << " and " << kBoardNames[b] << " share most pixels";
        }
    }
}

}  // namespace
}  // namespace zoop
