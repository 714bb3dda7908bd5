/*
 * Takes a bitmap's size, depth and compression from fixed offsets in its headers, without looking
 * at the pixels. readFileBytes loads a file whole and readBmpInfo works on such bytes; both give a
 * reason that names no file.
 */
#include "paint/bmp_info.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <vector>

namespace zoop::paint {

namespace {

// Low byte first. There is no bounds check, so the caller must know that at + 1 is inside b.
uint32_t get16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8;
}

uint32_t get32(std::span<const uint8_t> b, size_t at) {
    return get16(b, at) | get16(b, at + 2) << 16;
}

}  // namespace

bool readBmpInfo(std::span<const uint8_t> bytes, BmpInfo& info, std::string& error) {
    // 14 bytes of file header and 12 of the smallest information header: enough for reads up to
    // offset 25.
    if (bytes.size() < 14 + 12 || bytes[0] != 'B' || bytes[1] != 'M') {
        error = "not a bitmap file (no 'BM' header)";
        return false;
    }
    const uint32_t headerSize = get32(bytes, 14);
    if (headerSize == 12) {  // the old OS/2 header with 16-bit sizes
        info.width = static_cast<int>(get16(bytes, 18));
        info.height = static_cast<int>(get16(bytes, 20));
        info.bitsPerPixel = static_cast<int>(get16(bytes, 24));
        info.compression = 0;
        return true;
    }
    // Longer headers begin with the same 40 bytes, so they pass too.
    if (headerSize < 40 || bytes.size() < 14 + 40) {
        error = "not a bitmap file (information header cut short)";
        return false;
    }
    const int32_t width = static_cast<int32_t>(get32(bytes, 18));
    const int32_t height = static_cast<int32_t>(get32(bytes, 22));
    info.width = width;
    // A negative height marks rows stored top down. It is widened before negating because
    // -2147483648 has no positive int32_t; that value ends as 2147483647.
    const int64_t rows = height < 0 ? -static_cast<int64_t>(height) : height;
    info.height = static_cast<int>(std::min<int64_t>(rows, INT32_MAX));
    info.bitsPerPixel = static_cast<int>(get16(bytes, 28));
    info.compression = get32(bytes, 30);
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
