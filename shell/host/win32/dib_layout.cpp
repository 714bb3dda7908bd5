#include "shell/host/win32/dib_layout.h"

#include "raster/bitmap_file.h"

namespace zoop {

namespace {

using Header = BitmapFileHeader;

bool refuse(std::string& error, const char* why) {
    error = std::string("not a readable bitmap: ") + why;
    return false;
}

bool drawnKind(uint32_t bitCount, uint32_t compression) {
    switch (compression) {
    case Header::kRgb:
        return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
               bitCount == 24 || bitCount == 32;
    case Header::kRle8: return bitCount == 8;
    case Header::kRle4: return bitCount == 4;
    case Header::kBitFields: return bitCount == 16 || bitCount == 32;
    default: return false;
    }
}

constexpr size_t kMaskBytes = 12;  // three colour masks after a BITMAPINFOHEADER

}  // namespace

bool readDibLayout(std::span<const uint8_t> bytes, DibLayout& layout, std::string& error) {
    layout = {};
    constexpr size_t kFileHeader = DibLayout::kFileHeaderBytes;
    Header header;
    if (!readBitmapFileHeader(bytes, header, error)) return false;
    // The GDI takes a Windows information header, and the pixels after it.
    const uint64_t pixelOffset = header.pixelOffset;
    if (header.os2 || pixelOffset >= bytes.size() || pixelOffset < kFileHeader + header.infoBytes) {
        return refuse(error, "bad header");
    }
    if (header.width <= 0 || header.width > DibLayout::kMaxSide || header.height == 0 ||
        header.height > DibLayout::kMaxSide) {
        return refuse(error, "bad size");
    }
    const uint32_t bitCount = header.bitsPerPixel;
    const uint32_t compression = header.compression;
    if (!drawnKind(bitCount, compression)) return refuse(error, "a kind of bitmap not drawn");

    // The colour masks and the colour table lie between the header and the pixels.
    const uint64_t colours = header.coloursUsed != 0 ? header.coloursUsed
                             : bitCount <= 8         ? uint64_t{1} << bitCount
                                                     : 0;
    const uint64_t masks = compression == Header::kBitFields &&
                                   header.infoBytes == Header::kInfoBytes
                               ? kMaskBytes
                               : 0;
    const uint64_t infoBytes = pixelOffset - kFileHeader;
    if (header.infoBytes + masks + colours * 4 > infoBytes) {
        return refuse(error, "its colour table is cut short");
    }

    // The GDI reads as many pixel bytes as the header promises: they must be there.
    const uint64_t available = bytes.size() - pixelOffset;
    const auto rows = static_cast<uint64_t>(header.height);
    const uint64_t rowBytes = (static_cast<uint64_t>(header.width) * bitCount + 31) / 32 * 4;
    const bool packed = compression == Header::kRle8 || compression == Header::kRle4;
    const uint64_t pixelBytes = packed ? header.imageBytes : rowBytes * rows;
    if ((packed && pixelBytes == 0) || pixelBytes > available) {
        return refuse(error, "its pixels are cut short");
    }

    layout.infoBytes = static_cast<size_t>(infoBytes);
    layout.pixelOffset = static_cast<size_t>(pixelOffset);
    layout.pixelBytes = static_cast<size_t>(pixelBytes);
    layout.width = static_cast<int>(header.width);
    layout.height = static_cast<int>(rows);
    layout.topDown = header.topDown;
    return true;
}

}  // namespace zoop
