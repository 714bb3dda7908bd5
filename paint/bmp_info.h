// The size and depth of a .bmp file, read from its headers: what a builder's own
// sheet is checked against before it replaces a generated one.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <vector>

namespace zoop::paint {

struct BmpInfo {
    int width = 0;
    int height = 0;  // rows, whichever way they are stored
    int bitsPerPixel = 0;
    uint32_t compression = 0;
};

// False with a reason when the bytes are not a Windows bitmap file.
bool readBmpInfo(std::span<const uint8_t> bytes, BmpInfo& info, std::string& error);

bool readFileBytes(const std::filesystem::path& path, std::vector<uint8_t>& bytes,
                   std::string& error);

}  // namespace zoop::paint
