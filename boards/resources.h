// Resources embedded in a program: its bitmaps by numeric id (101 the font strip,
// then its sheets) and string 1, the missing-ROM message. Each program's table is
// generated at build time (tools/sheetgen and cmake/ZoopResources.cmake).
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace zoop {

struct BitmapResource {
    int id;
    std::span<const uint8_t> bytes;  // a complete .bmp file
};

struct ResourceTable {
    std::span<const BitmapResource> bitmaps;
    std::string_view string1;  // the missing-ROM message

    const BitmapResource* findBitmap(int id) const {
        for (const BitmapResource& bitmap : bitmaps) {
            if (bitmap.id == id) return &bitmap;
        }
        return nullptr;
    }
};

}  // namespace zoop
