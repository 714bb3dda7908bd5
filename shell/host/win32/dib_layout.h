// What the GDI reads of a .bmp file when it is asked to draw it: the information header
// with its colour masks and colour table, then the pixels. readDibLayout() checks,
// before the GDI is given the bytes, that everything its headers make the GDI read is
// there, and that the picture is of a size and a kind the Win32 decoder draws: 1, 4, 8,
// 16, 24 or 32 bits per pixel, plain; 8 or 4 bits run-length compressed (BI_RLE8,
// BI_RLE4, with the compressed size stated); 16 or 32 bits with colour masks
// (BI_BITFIELDS). Plain code over bytes, for the Win32 host and its tests anywhere.
//
//     DibLayout layout;
//     if (!readDibLayout(bytes, layout, error)) return false;
//     // bytes[14, 14 + layout.infoBytes): the BITMAPINFO; bytes[layout.pixelOffset, ...): pixels
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace zoop {

struct DibLayout {
    static constexpr size_t kFileHeaderBytes = 14;  // "BM", file size, two reserved words, offset
    static constexpr int kMaxSide = 0x4000;

    size_t infoBytes = 0;    // from the information header to the pixels
    size_t pixelOffset = 0;  // where the pixels start in the file
    size_t pixelBytes = 0;   // how many of them the GDI reads
    int width = 0;
    int height = 0;  // rows, whichever way they are stored
    bool topDown = false;
};

// False, with a reason in error, for bytes the GDI must not be given.
bool readDibLayout(std::span<const uint8_t> bytes, DibLayout& layout, std::string& error);

}  // namespace zoop
