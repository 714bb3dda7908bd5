// The PNG encoding the build machine's tools share (libpng): zoop-run's pictures and
// sheetgen's icons. Rows hold 32-bit 0xAARRGGBB words, as the tools keep pixels.
//
//     std::vector<uint32_t> pixels(width * height);   // row 0 at the top
//     if (!writePngFile("shot.png", width, height, pixels.data(), PngColours::rgb, error)) ...
#pragma once

#include <cstdint>
#include <string>

namespace zoop {

enum class PngColours {
    rgb,   // 8-bit RGB; the words' top byte is not written
    rgba,  // 8-bit RGBA, the top byte the alpha
};

bool writePngFile(const std::string& path, int width, int height, const uint32_t* pixels,
                  PngColours colours, std::string& error);

}  // namespace zoop
