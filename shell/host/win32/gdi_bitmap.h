// Turning a GDI bitmap into a Surface of 0x00RRGGBB pixels: the bitmap's colours,
// whatever its depth, read back as a 32-bit top-down DIB.
//
//     HBITMAP sheet = LoadBitmapA(instance, MAKEINTRESOURCEA(102));
//     Surface tiles;
//     std::string error;
//     if (!surfaceFromBitmap(sheet, tiles, error)) { /* quiet failure */ }
#pragma once

#include <windows.h>

#include <string>

#include "raster/surface.h"

namespace zoop {

bool surfaceFromBitmap(HBITMAP bitmap, Surface& out, std::string& error);

}  // namespace zoop
