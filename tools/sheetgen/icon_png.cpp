#include "tools/sheetgen/icon_png.h"

#include "raster/png_writer.h"

namespace zoop::sheetgen {

bool writeIconPng(const std::string& path, const paint::IconImage& image, std::string& error) {
    return writePngFile(path, image.size, image.size, image.pixels.data(), PngColours::rgba, error);
}

}  // namespace zoop::sheetgen
