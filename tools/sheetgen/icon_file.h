// A program's icon as an icon file (.ico) holding several sizes, which a Windows
// build links as icon 1 (icon_png.h writes one size as a PNG).
//
//     paint::IconImage small, large;   // from paint::renderIcon
//     const std::vector<uint8_t> ico = iconFile({small, large});
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "paint/icon.h"

namespace zoop::sheetgen {

// The sizes a Windows build's icon file holds.
inline constexpr std::array<int, 3> kIconFileSizes = {16, 32, 48};

// One 32-bit image per picture (each at most 256 a side), in the order given; pen 0's
// pixels are transparent both in the alpha channel and in the mask.
std::vector<uint8_t> iconFile(const std::vector<paint::IconImage>& images);

}  // namespace zoop::sheetgen
