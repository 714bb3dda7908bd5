// A PNG file of a surface, made without a compression library: 8-bit RGB rows, each
// row unfiltered, in deflate's stored blocks. Larger than a compressed file, read by
// every PNG reader.
//
//     const std::string bytes = encodePng(picture, 3);   // each pixel a 3 x 3 block
#pragma once

#include <string>

#include "raster/surface.h"

namespace zoop {

// Empty for an empty surface or a scale below 1.
std::string encodePng(const Surface& surface, int scale);

}  // namespace zoop
