/*
 * Reads the dimensions from a bitmap's header and returns a reason to reject it, or an empty
 * string. Only the headers are examined, not the pixel data.
 */
#include "shell/host/bitmap_header.h"

namespace zoop {

namespace {

uint32_t little16(std::span<const uint8_t> b, size_t at) {
    return b[at] | uint32_t{b[at + 1]} << 8;
}
uint32_t little32(std::span<const uint8_t> b, size_t at) {
    return little16(b, at) | little16(b, at + 2) << 16;
}

}  // namespace

std::string bitmapSizeProblem(std::span<const uint8_t> b) {
    constexpr size_t kFileHeader = 14, kOs2Header = 12, kInfoHeader = 40;
    // The 4 extra bytes are the header's own size field, read next to tell the two layouts apart.
    if (b.size() < kFileHeader + 4) return "not a bitmap (headers cut short)";
    const bool os2 = little32(b, kFileHeader) == kOs2Header;
    if (b.size() < kFileHeader + (os2 ? kOs2Header : kInfoHeader)) {
        return "not a bitmap (headers cut short)";
    }
    int64_t width = 0, height = 0;
    if (os2) {  // the old OS/2 header, with 16-bit sizes
        width = little16(b, 18);
        height = little16(b, 20);
    } else {
        width = static_cast<int32_t>(little32(b, 18));
        height = static_cast<int32_t>(little32(b, 22));
        // Negated as a 64-bit value, since the lowest 32-bit height has no positive 32-bit
        // counterpart.
        if (height < 0) height = -height;  // rows stored top to bottom
    }
    if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide ||
        width * height > kMaxBitmapPixels) {
        return "bitmap size " + std::to_string(width) + " x " + std::to_string(height) +
               " is not a picture's";
    }
    return "";
}

}  // namespace zoop
