#include "paint/bmp_info.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

#include "raster/bitmap_file.h"

namespace zoop::paint {

bool readBmpInfo(std::span<const uint8_t> bytes, BmpInfo& info, std::string& error) {
    BitmapFileHeader header;
    if (!readBitmapFileHeader(bytes, header, error)) return false;
    info.width = static_cast<int>(header.width);
    info.height = static_cast<int>(std::min<int64_t>(header.height, INT32_MAX));
    info.bitsPerPixel = static_cast<int>(header.bitsPerPixel);
    info.compression = header.compression;
    return true;
}

bool readFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& bytes,
                   std::string& error) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) {
        error = "file not found";
        return false;
    }
    if (!std::filesystem::is_regular_file(path, ec)) {
        error = "not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = "cannot be opened";
        return false;
    }
    bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (in.bad()) {
        error = "cannot be read";
        return false;
    }
    return true;
}

}  // namespace zoop::paint
