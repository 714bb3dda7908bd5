/*
 * Enlarges a surface by a whole factor into one block of pixels, row after row, and hands that
 * block to the PNG encoder.
 */
#include "tools/run/png_writer.h"

#include <vector>

#include "tools/png/png_encode.h"

namespace zoop {

bool writePng(const std::string& path, const Surface& surface, int scale, std::string& error) {
    // Scale is also the divisor in the loops below, so 0 must not get past here.
    if (surface.empty() || scale < 1) {
        error = "no picture to write";
        return false;
    }
    const int width = surface.width() * scale;
    const int height = surface.height() * scale;
    std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        uint32_t* row = pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(width);
        // With scale 3, columns 0 to 2 read surface column 0 and columns 3 to 5 read column 1.
        for (int x = 0; x < width; ++x) row[x] = surface.getPixel(x / scale, y / scale);
    }
    return writePngFile(path, width, height, pixels.data(), PngColours::rgb, error);
}

}  // namespace zoop
