// Decoding an embedded .bmp file (4, 8 or 24 bits per pixel, plain or run-length
// compressed) into a Surface of 0x00RRGGBB pixels. Uses SDL2's bitmap reader, which
// needs no display and no SDL_Init.
//
//     Surface tiles;
//     std::string error;
//     if (!decodeBitmap(resources.findBitmap(102)->bytes, tiles, error)) { /* quiet failure */ }
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "raster/surface.h"

namespace zoop {

// False, with out left empty and a reason in error, when the bytes are not a bitmap
// that can be read.
bool decodeBitmap(std::span<const uint8_t> bmpBytes, Surface& out, std::string& error);

}  // namespace zoop
