// The last part of the check of a builder's own sheet: the file must not only say it
// is a bitmap of the right size and depth, it must decode whole with the decoder the
// programs use, or the program would start with an empty sheet.
//
//     std::string error;
//     if (!decodesWhole(bytes, 512, 64, error)) { /* "does not decode: ..." */ }
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zoop::sheetgen {

bool decodesWhole(std::span<const uint8_t> bytes, int width, int height, std::string& error);

}  // namespace zoop::sheetgen
