// Decoding an embedded .bmp file with the GDI: once all that the GDI will read of it is
// found there (dib_layout.h), its pixels are drawn (StretchDIBits reads every depth and
// both run-length forms) onto a 32-bit DIB section, which is read back as a Surface.
#include <windows.h>

#include <string>

#include "shell/host/bitmap_decode.h"
#include "shell/host/win32/dib_layout.h"

namespace zoop {

bool decodeBitmap(std::span<const uint8_t> bmpBytes, Surface& out, std::string& error) {
    out = Surface();
    DibLayout layout;
    if (!readDibLayout(bmpBytes, layout, error)) return false;
    // The header and palette, copied so that they are aligned for the GDI.
    std::string infoBytes(
        reinterpret_cast<const char*>(bmpBytes.data() + DibLayout::kFileHeaderBytes),
        layout.infoBytes);
    const int width = layout.width;
    const int height = layout.height;
    // The pixels are drawn onto a 32-bit surface of the GDI's own and read back from it.
    BITMAPINFO target{};
    target.bmiHeader.biSize = sizeof target.bmiHeader;
    target.bmiHeader.biWidth = width;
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
    const int drawn = StretchDIBits(
        context, 0, 0, width, height, 0, 0, width, height, bmpBytes.data() + layout.pixelOffset,
        reinterpret_cast<const BITMAPINFO*>(infoBytes.data()), DIB_RGB_COLORS, SRCCOPY);
    GdiFlush();
    bool read = false;
    if (drawn == 0 || drawn == static_cast<int>(GDI_ERROR)) {
        error = "not a readable bitmap: the GDI refused it";
    } else {
        Surface surface(width, height);
        const auto* pixels = static_cast<const uint32_t*>(targetBits);
        for (int y = 0; y < height; ++y) {
            uint32_t* row = surface.row(y);
            for (int x = 0; x < width; ++x) {
                row[x] = pixels[static_cast<size_t>(y) * static_cast<size_t>(width) +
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
