// Writing .bmp files: a 14-byte file header, a 40-byte information header, the
// palette (4 and 8 bits per pixel: 16 and 256 entries) and the rows bottom-up.
// 4 and 8 bits per pixel may be run-length compressed (BI_RLE4, BI_RLE8): runs of
// one index in encoded mode, stretches of three or more differing indices in
// absolute mode, an end-of-line mark after each row and end-of-bitmap after the last.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "paint/indexed_image.h"

namespace zoop::paint {

enum class Compression { none, rle };

struct BmpFormat {
    int bitsPerPixel = 4;  // 4, 8 or 24
    Compression compression = Compression::none;
    bool operator==(const BmpFormat&) const = default;
};

std::string describe(BmpFormat format);  // "4 bits per pixel, run-length compressed"

// The image must fit the format: at most 16 colours for 4 bits per pixel, 256 for 8;
// 24 bits per pixel writes each pixel's palette colour. No compression at 24 bits.
bool writeBmp(const IndexedImage& image, BmpFormat format, std::vector<uint8_t>& out,
              std::string& error);

// One row in run-length form without its end mark (the building block, for tests).
std::vector<uint8_t> encodeRle8Row(std::span<const uint8_t> row);
std::vector<uint8_t> encodeRle4Row(std::span<const uint8_t> row);

}  // namespace zoop::paint
