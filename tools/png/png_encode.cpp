#include "tools/png/png_encode.h"

#include <png.h>

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <vector>

namespace zoop {

namespace {

// Only plain data lives in this frame, so libpng's longjmp on an error skips nothing.
bool encode(std::FILE* file, int width, int height, int colourType, png_bytepp rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 colourType, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // The words lie in memory B, G, R, A (or unused, dropped for RGB).
    if (colourType == PNG_COLOR_TYPE_RGB) png_set_filler(png, 0, PNG_FILLER_AFTER);
    png_set_bgr(png);
    png_write_image(png, rows);
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool writePngFile(const std::string& path, int width, int height, const uint32_t* pixels,
                  PngColours colours, std::string& error) {
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        // libpng takes the rows as writable but only reads them.
        rows[static_cast<size_t>(y)] = reinterpret_cast<png_bytep>(
            const_cast<uint32_t*>(pixels + static_cast<size_t>(y) * static_cast<size_t>(width)));
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    const int colourType = colours == PngColours::rgba ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB;
    const bool written = encode(file, width, height, colourType, rows.data());
    if (std::fclose(file) != 0 || !written) {
        error = path + ": the PNG file could not be written";
        return false;
    }
    return true;
}

}  // namespace zoop
