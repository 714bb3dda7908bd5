/*
 * Picks the header fields of a .bmp file out of its bytes and tests them in an order that makes
 * each later sum meaningful: length, header, size, kind, colour table, pixels. Values that take
 * part in offsets and sizes are widened to 64 bits before they are added or multiplied, so a huge
 * one fails a comparison instead of wrapping round. The layout is reset first and filled only
 * after the last test, so a refused file leaves it at its defaults, with the reason in error.
 */
#include "shell/host/win32/dib_layout.h"

namespace zoop {

namespace {

constexpr uint16_t kBitmapMagic = 0x4D42;  // "BM"
constexpr size_t kInfoHeaderBytes = 40;    // BITMAPINFOHEADER
constexpr size_t kMaskBytes = 12;          // three colour masks after a BITMAPINFOHEADER

// The information header's fields, from its start.
constexpr size_t kHeaderSizeAt = 0;
constexpr size_t kWidthAt = 4;
constexpr size_t kHeightAt = 8;
constexpr size_t kBitCountAt = 14;
constexpr size_t kCompressionAt = 16;
constexpr size_t kSizeImageAt = 20;
constexpr size_t kColoursUsedAt = 32;

constexpr uint32_t kPlain = 0;      // BI_RGB
constexpr uint32_t kRle8 = 1;       // BI_RLE8
constexpr uint32_t kRle4 = 2;       // BI_RLE4
constexpr uint32_t kBitFields = 3;  // BI_BITFIELDS

// Built up from single bytes, so p needs no alignment and the machine's byte order does not
// matter: 0x42, 0x4D gives 0x4D42.
uint32_t little16(const uint8_t* p) { return p[0] | uint32_t{p[1]} << 8; }
uint32_t little32(const uint8_t* p) { return little16(p) | little16(p + 2) << 16; }

bool refuse(std::string& error, const char* why) {
    error = std::string("not a readable bitmap: ") + why;
    return false;
}

bool drawnKind(uint32_t bitCount, uint32_t compression) {
    switch (compression) {
    case kPlain:
        return bitCount == 1 || bitCount == 4 || bitCount == 8 || bitCount == 16 ||
               bitCount == 24 || bitCount == 32;
    case kRle8: return bitCount == 8;
    case kRle4: return bitCount == 4;
    case kBitFields: return bitCount == 16 || bitCount == 32;
    default: return false;
    }
}

}  // namespace

bool readDibLayout(std::span<const uint8_t> bytes, DibLayout& layout, std::string& error) {
    layout = {};
    constexpr size_t kFileHeader = DibLayout::kFileHeaderBytes;
    if (bytes.size() < kFileHeader + kInfoHeaderBytes) {
        error = bytes.empty() ? "empty bitmap" : "not a readable bitmap: too short";
        return false;
    }
    const uint8_t* info = bytes.data() + kFileHeader;
    const uint64_t pixelOffset = little32(bytes.data() + 10);
    const uint64_t headerBytes = little32(info + kHeaderSizeAt);
    // The pixels must start inside the file and after both headers, with a 40-byte header at byte
    // 54 or later. This also keeps the two subtractions from pixelOffset and bytes.size() below
    // from going under zero.
    if (little16(bytes.data()) != kBitmapMagic || headerBytes < kInfoHeaderBytes ||
        pixelOffset >= bytes.size() || pixelOffset < kFileHeader + headerBytes) {
        return refuse(error, "bad header");
    }
    const auto width = static_cast<int32_t>(little32(info + kWidthAt));
    const auto height = static_cast<int32_t>(little32(info + kHeightAt));
    if (width <= 0 || width > DibLayout::kMaxSide || height == 0 || height > DibLayout::kMaxSide ||
        height < -DibLayout::kMaxSide) {
        return refuse(error, "bad size");
    }
    const uint32_t bitCount = little16(info + kBitCountAt);
    const uint32_t compression = little32(info + kCompressionAt);
    if (!drawnKind(bitCount, compression)) return refuse(error, "a kind of bitmap not drawn");

    // The colour masks and the colour table lie between the header and the pixels.
    const uint64_t coloursUsed = little32(info + kColoursUsedAt);
    // A count of zero stands for the full table of the depth: 8 bits give 256 entries, or 1024
    // bytes. Above 8 bits it means no table.
    const uint64_t colours = coloursUsed != 0 ? coloursUsed
                             : bitCount <= 8  ? uint64_t{1} << bitCount
                                              : 0;
    // A longer header holds the masks within itself, so they are added only after a 40-byte one.
    const uint64_t masks = compression == kBitFields && headerBytes == kInfoHeaderBytes ? kMaskBytes
                                                                                        : 0;
    const uint64_t infoBytes = pixelOffset - kFileHeader;
    if (headerBytes + masks + colours * 4 > infoBytes) {
        return refuse(error, "its colour table is cut short");
    }

    // The GDI reads as many pixel bytes as the header promises: they must be there.
    const uint64_t available = bytes.size() - pixelOffset;
    const uint64_t rows = static_cast<uint64_t>(height < 0 ? -int64_t{height} : height);
    // Rows are padded to whole groups of 4 bytes: 3 pixels of 24 bits are 72 bits, and (72 + 31) /
    // 32 * 4 = 12 bytes.
    const uint64_t rowBytes = (static_cast<uint64_t>(width) * bitCount + 31) / 32 * 4;
    const bool packed = compression == kRle8 || compression == kRle4;
    // The length of run-length data does not follow from width and height, so the header's own
    // figure is used, and a zero there is refused.
    const uint64_t pixelBytes = packed ? little32(info + kSizeImageAt) : rowBytes * rows;
    if ((packed && pixelBytes == 0) || pixelBytes > available) {
        return refuse(error, "its pixels are cut short");
    }

    layout.infoBytes = static_cast<size_t>(infoBytes);
    layout.pixelOffset = static_cast<size_t>(pixelOffset);
    layout.pixelBytes = static_cast<size_t>(pixelBytes);
    layout.width = width;
    layout.height = static_cast<int>(rows);
    layout.topDown = height < 0;
    return true;
}

}  // namespace zoop
