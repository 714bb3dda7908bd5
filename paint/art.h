// The art of one board, read from plain-text files in its art folder:
//
//   palette.txt   one colour per line: <index> <red> <green> <blue>, indices 0, 1, 2 ...
//   colours.txt   one colour code per line: <code> <palette index of pen 0> <pen 1> ...
//                 (every line the same number of pens; pen 0 must be black)
//   *.art         pictures: a header line, then the picture's rows, one character
//                 per pixel: '.' or '0' for pen 0, '1' to '9' for pens 1 to 9.
//                   tile 0x30           an 8 x 8 tile
//                   tile 0x20 blank     an 8 x 8 tile of pen 0, no rows follow
//                   sprite 0x04         a 16 x 16 sprite
//                   sprite 0x10 2x2     a 32 x 32 picture of 2 x 2 sprites, codes
//                                       0x10 0x11 across the top, 0x12 0x13 below
//                   icon 16             a 16 x 16 picture of a program's icon (its
//                                       own folder, paint/icon.h; 8 to 256 a side)
//                 or 'include <file>': the pictures of another file, named relative
//                 to this one's folder (art several boards share, boards/common/art/)
//
// '#' starts a comment everywhere; numbers are decimal or 0x-hexadecimal.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "paint/indexed_image.h"
#include "paint/pen_grid.h"

namespace zoop::paint {

inline constexpr int kTileSize = 8;
inline constexpr int kSpriteSize = 16;
inline constexpr int kSmallestIcon = 8;
inline constexpr int kLargestIcon = 256;

using ColourCode = std::vector<uint8_t>;  // palette index of each pen

struct ArtSet {
    std::vector<Rgb> palette;
    std::vector<ColourCode> colourCodes;
    std::map<int, PenGrid> tiles;    // 8 x 8, by code
    std::map<int, PenGrid> sprites;  // 16 x 16, by code
    std::map<int, PenGrid> icons;    // N x N, by N

    int pensPerCode() const {
        return colourCodes.empty() ? 0 : static_cast<int>(colourCodes.front().size());
    }
};

// Each parser names the file and line of the first fault in error.
bool parsePalette(std::string_view text, std::string_view fileName, std::vector<Rgb>& palette,
                  std::string& error);
bool parseColourCodes(std::string_view text, std::string_view fileName,
                      const std::vector<Rgb>& palette, std::vector<ColourCode>& codes,
                      std::string& error);
bool parsePictures(std::string_view text, std::string_view fileName, ArtSet& art,
                   std::string& error);

// The whole text of an art file; false, naming it, for a folder or an unreadable file.
bool readArtFile(const std::filesystem::path& path, std::string& text, std::string& error);

// Every *.art file of dir, in name order.
bool artFilesIn(const std::filesystem::path& dir, std::vector<std::filesystem::path>& files,
                std::string& error);

// Reads palette.txt, colours.txt and every *.art file (in name order) of dir, and
// checks that no picture uses a pen beyond the colour codes' pens.
bool loadArtDir(const std::filesystem::path& dir, ArtSet& art, std::string& error);

}  // namespace zoop::paint
