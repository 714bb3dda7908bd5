// Decoding an embedded .bmp file with the GDI: the file's header and pixels become a
// bitmap (CreateDIBitmap reads every depth and both run-length forms), which is then
// read back as a Surface.
#include <windows.h>

#include <cstring>

#include "shell/host/bitmap_decode.h"
#include "shell/host/win32/gdi_bitmap.h"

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
    const size_t rowBytes = ((static_cast<size_t>(header.biWidth) * header.biBitCount + 31) / 32) * 4;
    const size_t rows = static_cast<size_t>(header.biHeight < 0 ? -header.biHeight : header.biHeight);
    const bool packed = header.biCompression == BI_RLE8 || header.biCompression == BI_RLE4;
    if ((packed && header.biSizeImage > pixelBytes) ||
        (header.biCompression == BI_RGB && rowBytes * rows > pixelBytes)) {
        error = "not a readable bitmap: its pixels are cut short";
        return false;
    }
    const HDC screen = GetDC(nullptr);
    const HBITMAP bitmap =
        CreateDIBitmap(screen, &header, CBM_INIT, bmpBytes.data() + pixelOffset,
                       reinterpret_cast<const BITMAPINFO*>(infoBytes.data()), DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (!bitmap) {
        error = "not a readable bitmap: the GDI refused it";
        return false;
    }
    const bool read = surfaceFromBitmap(bitmap, out, error);
    DeleteObject(bitmap);
    return read;
}

}  // namespace zoop
