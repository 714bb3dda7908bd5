// A reader of .bmp files of our own, for a host without a platform reader (the web
// page): Windows and OS/2 headers, 1, 4, 8, 24 and 32 bits per pixel, plain or
// run-length compressed (BI_RLE8, BI_RLE4), rows bottom-up or top-down, into a Surface
// of 0x00RRGGBB pixels. Pixels that a compressed picture skips take palette colour 0.
// Plain C++: the native tests check it against the desktop's reader on every sheet.
//
//     Surface sheet;
//     std::string error;
//     if (!readBitmap(bytes, sheet, error)) { /* sheet is empty; error says why */ }
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "raster/surface.h"

namespace zoop {

bool readBitmap(std::span<const uint8_t> bytes, Surface& out, std::string& error);

}  // namespace zoop
