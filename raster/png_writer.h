// The PNG writer of every program and tool: F12's screenshots, zoop-run's pictures
// and sheetgen's icons. 8-bit RGB or RGBA rows, deflated with zlib. Pixels are
// 0xAARRGGBB words, row 0 at the top, each pixel written as a scale x scale block.
//
//     const std::string bytes = encodePng(picture, 3);   // each pixel a 3 x 3 block
//     if (!writePngFile("icon.png", 48, 48, pixels.data(), PngColours::rgba, error)) ...
#pragma once

#include <cstdint>
#include <string>

#include "raster/surface.h"

namespace zoop {

enum class PngColours {
    rgb,   // 8-bit RGB; the words' top byte is not written
    rgba,  // 8-bit RGBA, the top byte the alpha
};

// The bytes of a PNG file of width x height words (rows one after another). Empty for
// no pixels, a scale below 1, or a picture larger than a PNG file holds.
std::string encodePng(const uint32_t* pixels, int width, int height, PngColours colours,
                      int scale = 1);
// A surface as RGB.
std::string encodePng(const Surface& surface, int scale);

// Writes a PNG file at path (made or replaced). False, with error naming the path and
// why, when it could not be written.
bool writePngFile(const std::string& path, int width, int height, const uint32_t* pixels,
                  PngColours colours, std::string& error);
// ... a surface as RGB, each pixel a scale x scale block.
bool writePngFile(const std::string& path, const Surface& surface, int scale, std::string& error);

}  // namespace zoop
