/*
 * Has the GDI convert a bitmap to 32-bit pixels written straight into a Surface, then clears the
 * top byte of each pixel. The bitmap still belongs to the caller, who must delete it. out is
 * emptied first and receives the surface only when all the rows were read.
 */
#include "shell/host/win32/gdi_bitmap.h"

namespace zoop {

bool surfaceFromBitmap(HBITMAP bitmap, Surface& out, std::string& error) {
    out = Surface();
    BITMAP shape{};
    if (!bitmap || GetObjectA(bitmap, sizeof shape, &shape) != sizeof shape || shape.bmWidth <= 0 ||
        shape.bmHeight <= 0) {
        error = "not a bitmap";
        return false;
    }
    Surface surface(shape.bmWidth, shape.bmHeight);
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof info.bmiHeader;
    info.bmiHeader.biWidth = shape.bmWidth;
    info.bmiHeader.biHeight = -shape.bmHeight;  // top row first, as a Surface
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    const HDC screen = GetDC(nullptr);
    // One call fills the whole surface from row 0 on, which relies on its rows lying one after
    // another without gaps.
    const int rows = GetDIBits(screen, bitmap, 0, static_cast<UINT>(shape.bmHeight), surface.row(0),
                               &info, DIB_RGB_COLORS);
    ReleaseDC(nullptr, screen);
    if (rows != shape.bmHeight) {
        error = "the bitmap's pixels cannot be read";
        return false;
    }
    // 32-bit BI_RGB pixels are 0xXXRRGGBB; the unused byte is not part of the colour.
    for (int y = 0; y < surface.height(); ++y) {
        uint32_t* row = surface.row(y);
        for (int x = 0; x < surface.width(); ++x) row[x] &= 0x00FFFFFF;
    }
    out = std::move(surface);
    return true;
}

}  // namespace zoop
