// A program's icon, drawn as small pixel art for the sizes a menu shows, in a folder
// of its own (boards/<name>/art/icon/):
//
//   palette.txt   the icon's colours: <index> <red> <green> <blue>; pen 0 is
//                 transparent whatever colour line 0 gives it
//   *.art         'icon 16', 'icon 32' ...: N rows of N pen characters ('.' or '0' for
//                 pen 0, '1' to '9' for the palette's colours)
//
// A size that was not drawn is made from the largest drawn picture whose side divides
// it, each pixel a whole block, so no size is blurred:
//
//   IconArt art;
//   if (!loadIconDir("boards/quarble/art/icon", art, error)) ...
//   IconImage icon;
//   if (!renderIcon(art, 48, icon, error)) ...   // the 16 drawn, 3 x 3 blocks
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "paint/indexed_image.h"
#include "paint/pen_grid.h"

namespace zoop::paint {

struct IconArt {
    std::vector<Rgb> palette;
    std::map<int, PenGrid> drawn;  // N x N, by N
};

struct IconImage {
    int size = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB, row 0 at the top; alpha 0 or 0xFF

    uint32_t at(int x, int y) const { return pixels[static_cast<size_t>(y * size + x)]; }
};

// Reads palette.txt and every *.art file of dir; each picture is an icon, and its
// pens lie within the palette.
bool loadIconDir(const std::filesystem::path& dir, IconArt& art, std::string& error);

// The icon at size pixels a side; false, naming the drawn sizes, when none fits.
bool renderIcon(const IconArt& art, int size, IconImage& icon, std::string& error);

}  // namespace zoop::paint
