// BitmapFileHeader — the headers of a .bmp file, read from its bytes: the file header
// (where the pixels start) and the information header (the old OS/2 one with 16-bit
// sizes, or a Windows one of 40 bytes or more). Every reader of bitmaps starts here and
// refuses a size no picture has before it allocates (each side 1 to kMaxBitmapSide, at
// most kMaxBitmapPixels in all); what else it checks (what the GDI would read, a kind
// it draws) is its own.
//
//     BitmapFileHeader header;
//     if (!readBitmapFileHeader(bytes, header, error)) return false;  // no 'BM', cut short
//     if (std::string problem = pictureSizeProblem(header); !problem.empty()) refuse(problem);
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace zoop {

struct BitmapFileHeader {
    static constexpr size_t kFileHeaderBytes = 14;  // "BM", file size, two reserved words, offset
    static constexpr uint32_t kOs2InfoBytes = 12;   // BITMAPCOREHEADER
    static constexpr uint32_t kInfoBytes = 40;      // BITMAPINFOHEADER
    // Compressions of a Windows information header.
    static constexpr uint32_t kRgb = 0, kRle8 = 1, kRle4 = 2, kBitFields = 3;

    uint32_t pixelOffset = 0;  // where the pixels start in the file
    uint32_t infoBytes = 0;    // the information header's own size
    bool os2 = false;          // the OS/2 header: 16-bit sizes, 3-byte colour entries
    int64_t width = 0;
    int64_t height = 0;  // rows, whichever way they are stored
    bool topDown = false;
    uint32_t bitsPerPixel = 0;
    uint32_t compression = kRgb;
    uint32_t imageBytes = 0;   // the size of the pixels as stated (0 where it need not be)
    uint32_t coloursUsed = 0;  // entries of the colour table as stated (0: as the depth has)
};

// Far above any sheet or font strip, and small enough that a picture of this size is
// a few tens of megabytes.
inline constexpr int64_t kMaxBitmapSide = 16384;
inline constexpr int64_t kMaxBitmapPixels = int64_t{1} << 24;

// False, with a reason in error, when the bytes do not start with a bitmap's headers
// (no "BM", an information header of an unknown size, or headers cut short).
bool readBitmapFileHeader(std::span<const uint8_t> bytes, BitmapFileHeader& header,
                          std::string& error);

// Why the size the headers state is no picture's, or nothing.
std::string pictureSizeProblem(const BitmapFileHeader& header);

// Why the bytes' headers are refused (not there, or of a size no picture has), or
// nothing: what a reader checks before it allocates for the picture.
std::string bitmapSizeProblem(std::span<const uint8_t> bytes);

}  // namespace zoop
