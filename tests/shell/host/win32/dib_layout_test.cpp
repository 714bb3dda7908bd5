// What the Win32 decoder lets the GDI read: a bitmap whose headers promise more than
// its bytes hold (a colour table, colour masks, pixels) is refused before the GDI sees
// it, as is a kind the decoder does not draw.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "shell/host/win32/dib_layout.h"

namespace zoop {
namespace {

struct Dib {
    uint16_t bitCount = 8;
    uint32_t compression = 0;
    uint32_t coloursUsed = 0;
    uint32_t tableBytes = 256 * 4;  // what lies between the header and the pixels
    uint32_t sizeImage = 0;
    uint32_t pixelBytes = 8 * 2;
};

// A 6 x 2 picture with the given fields.
std::vector<uint8_t> made(const Dib& dib) {
    std::vector<uint8_t> b(14 + 40 + dib.tableBytes + dib.pixelBytes, 0);
    auto put = [&b](size_t at, uint32_t value, int count) {
        for (int i = 0; i < count; ++i) b[at + i] = static_cast<uint8_t>(value >> (8 * i));
    };
    b[0] = 'B';
    b[1] = 'M';
    put(2, static_cast<uint32_t>(b.size()), 4);
    put(10, 14 + 40 + dib.tableBytes, 4);
    put(14, 40, 4);
    put(18, 6, 4);
    put(22, 2, 4);
    put(26, 1, 2);
    put(28, dib.bitCount, 2);
    put(30, dib.compression, 4);
    put(34, dib.sizeImage, 4);
    put(46, dib.coloursUsed, 4);
    return b;
}

TEST(DibLayout, WhatTheGdiReadsIsThere) {
    DibLayout layout;
    std::string error;
    ASSERT_TRUE(readDibLayout(made({}), layout, error)) << error;
    EXPECT_EQ(layout.infoBytes, 40u + 256 * 4);
    EXPECT_EQ(layout.pixelOffset, 14u + 40 + 256 * 4);
    EXPECT_EQ(layout.pixelBytes, 16u);
    EXPECT_EQ(layout.width, 6);
    EXPECT_EQ(layout.height, 2);

    const struct {
        const char* what;
        Dib dib;
        bool drawn;
    } cases[] = {
        {"a table of the colours used", {.coloursUsed = 3, .tableBytes = 12}, true},
        {"24 bits with no table", {.bitCount = 24, .tableBytes = 0, .pixelBytes = 2 * 20}, true},
        {"masks after the header",
         {.bitCount = 32, .compression = 3, .tableBytes = 12, .pixelBytes = 2 * 24},
         true},
        {"run-length, its size stated", {.compression = 1, .sizeImage = 4, .pixelBytes = 4}, true},
        // The GDI would read these past the end of what it is given.
        {"8 bits with no colour table", {.tableBytes = 0}, false},
        {"more colours used than the table holds", {.coloursUsed = 300}, false},
        {"masks missing",
         {.bitCount = 32, .compression = 3, .tableBytes = 0, .pixelBytes = 2 * 24},
         false},
        {"run-length without its size", {.compression = 1, .sizeImage = 0, .pixelBytes = 4}, false},
        {"run-length longer than the file",
         {.compression = 1, .sizeImage = 5, .pixelBytes = 4},
         false},
        {"plain rows cut short", {.pixelBytes = 15}, false},
        // Kinds the decoder does not draw.
        {"7 bits per pixel", {.bitCount = 7}, false},
        {"run-length at 24 bits",
         {.bitCount = 24, .compression = 1, .tableBytes = 0, .sizeImage = 4, .pixelBytes = 4},
         false},
        {"an embedded JPEG", {.compression = 4, .sizeImage = 4, .pixelBytes = 4}, false},
    };
    for (const auto& c : cases) {
        error.clear();
        EXPECT_EQ(readDibLayout(made(c.dib), layout, error), c.drawn) << c.what;
        EXPECT_EQ(error.empty(), c.drawn) << c.what;
    }
}

}  // namespace
}  // namespace zoop
