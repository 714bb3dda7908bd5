// Decoding an embedded .bmp file with the GDI: its pixels are drawn (StretchDIBits reads
// every depth and both run-length forms) onto a 32-bit DIB section, which is read back
// as a Surface.
#include <windows.h>

#include <cstring>

#include "shell/host/bitmap_decode.h"

namespace zoop {

namespace {

constexpr size_t kFileHeaderBytes = 14;  // "BM", file size, two reserved words, pixel offset
constexpr uint16_t kBitmapMagic = 0x4D42;

uint32_t little32(const uint8_t* bytes) {
    return uint32_t{bytes[0]} | (uint32_t{bytes[1]} << 8) | (uint32_t{bytes[2]} << 16) |
           (uint32_t{bytes[3]} << 24);
}

}  // namespace

bool decodeBitmap(std::span<const uint8_t> bmpBytes, Surface& out, std::string& error) {
    out = Surface();
    if (bmpBytes.size() < kFileHeaderBytes + sizeof(BITMAPINFOHEADER)) {
        error = bmpBytes.empty() ? "empty bitmap" : "not a readable bitmap: too short";
        return false;
    }
    const uint16_t magic = static_cast<uint16_t>(bmpBytes[0] | (bmpBytes[1] << 8));
    const uint32_t pixelOffset = little32(bmpBytes.data() + 10);
    const uint32_t headerBytes = little32(bmpBytes.data() + kFileHeaderBytes);
    if (magic != kBitmapMagic || headerBytes < sizeof(BITMAPINFOHEADER) ||
        pixelOffset >= bmpBytes.size() || pixelOffset < kFileHeaderBytes + headerBytes) {
        error = "not a readable bitmap: bad header";
        return false;
    }
    // The header and palette, copied so that they are aligned for the GDI.
    std::string infoBytes(reinterpret_cast<const char*>(bmpBytes.data() + kFileHeaderBytes),
                          pixelOffset - kFileHeaderBytes);
    BITMAPINFOHEADER header;
    std::memcpy(&header, infoBytes.data(), sizeof header);
    if (header.biWidth <= 0 || header.biHeight == 0 || header.biWidth > 0x4000 ||
        header.biHeight > 0x4000 || header.biHeight < -0x4000) {
        error = "not a readable bitmap: bad size";
        return false;
    }
    // The GDI reads as many pixel bytes as the header promises: they must be there.
    const size_t pixelBytes = bmpBytes.size() - pixelOffset;
    const size_t rowBytes = ((static_cast<size_t>(header.biWidth) * header.biBitCount + 31) / 32) *
                            4;
    const size_t rows = static_cast<size_t>(header.biHeight < 0 ? -header.biHeight
                                                                : header.biHeight);
    const bool packed = header.biCompression == BI_RLE8 || header.biCompression == BI_RLE4;
    if ((packed && header.biSizeImage > pixelBytes) ||
        (header.biCompression == BI_RGB && rowBytes * rows > pixelBytes)) {
        error = "not a readable bitmap: its pixels are cut short";
        return false;
    }
    // The pixels are drawn onto a 32-bit surface of the GDI's own and read back from it.
    const int height = header.biHeight < 0 ? -header.biHeight : header.biHeight;
    BITMAPINFO target{};
    target.bmiHeader.biSize = sizeof target.bmiHeader;
    target.bmiHeader.biWidth = header.biWidth;
    target.bmiHeader.biHeight = -height;
    target.bmiHeader.biPlanes = 1;
    target.bmiHeader.biBitCount = 32;
    target.bmiHeader.biCompression = BI_RGB;
    void* targetBits = nullptr;
    const HBITMAP bitmap = CreateDIBSection(nullptr, &target, DIB_RGB_COLORS, &targetBits, nullptr,
                                            0);
    const HDC context = CreateCompatibleDC(nullptr);
    if (!bitmap || !context) {
        if (bitmap) DeleteObject(bitmap);
        if (context) DeleteDC(context);
        error = "not a readable bitmap: no room for its pixels";
        return false;
    }
    const HGDIOBJ kept = SelectObject(context, bitmap);
    const int drawn = StretchDIBits(context, 0, 0, header.biWidth, height, 0, 0, header.biWidth,
                                    height, bmpBytes.data() + pixelOffset,
                                    reinterpret_cast<const BITMAPINFO*>(infoBytes.data()),
                                    DIB_RGB_COLORS, SRCCOPY);
    GdiFlush();
    bool read = false;
    if (drawn == 0 || drawn == static_cast<int>(GDI_ERROR)) {
        error = "not a readable bitmap: the GDI refused it";
    } else {
        Surface surface(header.biWidth, height);
        const auto* pixels = static_cast<const uint32_t*>(targetBits);
        for (int y = 0; y < height; ++y) {
            uint32_t* row = surface.row(y);
            for (int x = 0; x < header.biWidth; ++x) {
                row[x] = pixels[static_cast<size_t>(y) * static_cast<size_t>(header.biWidth) +
                                static_cast<size_t>(x)] &
                         0x00FFFFFF;
            }
        }
        out = std::move(surface);
        read = true;
    }
    SelectObject(context, kept);
    DeleteDC(context);
    DeleteObject(bitmap);
    return read;
}

}  // namespace zoop
