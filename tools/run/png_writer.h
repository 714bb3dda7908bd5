// Writes a surface as an 8-bit RGB PNG file (libpng), each pixel as a scale x scale block.
#pragma once

#include <string>

#include "raster/surface.h"

namespace zoop {

bool writePng(const std::string& path, const Surface& surface, int scale, std::string& error);

}  // namespace zoop
