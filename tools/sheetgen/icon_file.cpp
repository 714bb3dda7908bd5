#include "tools/sheetgen/icon_file.h"

#include "paint/little_endian.h"

namespace zoop::sheetgen {

namespace {

using paint::putLittle16;
using paint::putLittle32;

constexpr uint32_t kDirectoryHeaderBytes = 6;
constexpr uint32_t kDirectoryEntryBytes = 16;
constexpr uint32_t kInfoHeaderBytes = 40;

// The mask stores one bit a pixel, each row padded to four bytes.
uint32_t maskRowBytes(int size) { return static_cast<uint32_t>((size + 31) / 32 * 4); }

uint32_t imageBytes(int size) {
    const auto side = static_cast<uint32_t>(size);
    return kInfoHeaderBytes + side * side * 4 + side * maskRowBytes(size);
}

}  // namespace

std::vector<uint8_t> iconFile(const std::vector<paint::IconImage>& images) {
    std::vector<uint8_t> out;
    putLittle16(out, 0);
    putLittle16(out, 1);  // an icon, not a cursor
    putLittle16(out, static_cast<uint32_t>(images.size()));
    uint32_t offset = kDirectoryHeaderBytes +
                      kDirectoryEntryBytes * static_cast<uint32_t>(images.size());
    for (const paint::IconImage& image : images) {
        out.push_back(static_cast<uint8_t>(image.size));  // 256 is written as 0
        out.push_back(static_cast<uint8_t>(image.size));
        out.push_back(0);  // no palette
        out.push_back(0);
        putLittle16(out, 1);   // planes
        putLittle16(out, 32);  // bits per pixel
        putLittle32(out, imageBytes(image.size));
        putLittle32(out, offset);
        offset += imageBytes(image.size);
    }
    for (const paint::IconImage& image : images) {
        const auto side = static_cast<uint32_t>(image.size);
        // A bitmap header of twice the height: the colours, then the mask.
        putLittle32(out, kInfoHeaderBytes);
        putLittle32(out, side);
        putLittle32(out, side * 2);
        putLittle16(out, 1);
        putLittle16(out, 32);
        putLittle32(out, 0);  // uncompressed
        putLittle32(out, imageBytes(image.size) - kInfoHeaderBytes);
        for (int i = 0; i < 4; ++i) putLittle32(out, 0);
        // Rows bottom first, as an icon's bitmap stores them.
        for (int y = image.size - 1; y >= 0; --y) {
            for (int x = 0; x < image.size; ++x) putLittle32(out, image.at(x, y));
        }
        for (int y = image.size - 1; y >= 0; --y) {
            std::vector<uint8_t> row(maskRowBytes(image.size), 0);
            for (int x = 0; x < image.size; ++x) {
                if ((image.at(x, y) >> 24) == 0) row[static_cast<size_t>(x / 8)] |= 0x80 >> (x % 8);
            }
            out.insert(out.end(), row.begin(), row.end());
        }
    }
    return out;
}

}  // namespace zoop::sheetgen
