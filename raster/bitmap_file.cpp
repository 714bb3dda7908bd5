#include "raster/bitmap_file.h"

namespace zoop {

namespace {

uint32_t little16(std::span<const uint8_t> b, size_t at) {
    return b[at] | uint32_t{b[at + 1]} << 8;
}
uint32_t little32(std::span<const uint8_t> b, size_t at) {
    return little16(b, at) | little16(b, at + 2) << 16;
}

}  // namespace

bool readBitmapFileHeader(std::span<const uint8_t> bytes, BitmapFileHeader& header,
                          std::string& error) {
    header = {};
    constexpr size_t kFileHeader = BitmapFileHeader::kFileHeaderBytes;
    if (bytes.size() < kFileHeader + 4 || bytes[0] != 'B' || bytes[1] != 'M') {
        error = bytes.empty() ? "empty bitmap" : "not a bitmap (no BM header)";
        return false;
    }
    header.pixelOffset = little32(bytes, 10);
    header.infoBytes = little32(bytes, kFileHeader);
    header.os2 = header.infoBytes == BitmapFileHeader::kOs2InfoBytes;
    if (!header.os2 && header.infoBytes < BitmapFileHeader::kInfoBytes) {
        error = "not a bitmap (information header of " + std::to_string(header.infoBytes) +
                " bytes)";
        return false;
    }
    const size_t known = header.os2 ? BitmapFileHeader::kOs2InfoBytes
                                    : BitmapFileHeader::kInfoBytes;
    if (bytes.size() - kFileHeader < known) {
        error = "not a bitmap (headers cut short)";
        return false;
    }
    const size_t at = kFileHeader;
    if (header.os2) {
        header.width = little16(bytes, at + 4);
        header.height = little16(bytes, at + 6);
        header.bitsPerPixel = little16(bytes, at + 10);
        return true;
    }
    header.width = static_cast<int32_t>(little32(bytes, at + 4));
    const auto height = static_cast<int32_t>(little32(bytes, at + 8));
    header.topDown = height < 0;
    header.height = header.topDown ? -int64_t{height} : height;
    header.bitsPerPixel = little16(bytes, at + 14);
    header.compression = little32(bytes, at + 16);
    header.imageBytes = little32(bytes, at + 20);
    header.coloursUsed = little32(bytes, at + 32);
    return true;
}

std::string pictureSizeProblem(const BitmapFileHeader& header) {
    const int64_t width = header.width;
    const int64_t height = header.height;
    if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide ||
        width * height > kMaxBitmapPixels) {
        return "bitmap size " + std::to_string(width) + " x " + std::to_string(height) +
               " is not a picture's";
    }
    return "";
}

std::string bitmapSizeProblem(std::span<const uint8_t> bytes) {
    BitmapFileHeader header;
    std::string error;
    if (!readBitmapFileHeader(bytes, header, error)) return error;
    return pictureSizeProblem(header);
}

}  // namespace zoop
