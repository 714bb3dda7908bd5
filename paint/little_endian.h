// Little-endian words appended to a byte buffer, as the bitmap and icon files that the
// sheet painting writes store them.
//
//     std::vector<uint8_t> out;
//     paint::putLittle16(out, 1);        // 01 00
//     paint::putLittle32(out, 0x2835);   // 35 28 00 00
#pragma once

#include <cstdint>
#include <vector>

namespace zoop::paint {

inline void putLittle16(std::vector<uint8_t>& out, uint32_t value) {
    out.push_back(static_cast<uint8_t>(value));
    out.push_back(static_cast<uint8_t>(value >> 8));
}

inline void putLittle32(std::vector<uint8_t>& out, uint32_t value) {
    putLittle16(out, value & 0xFFFF);
    putLittle16(out, value >> 16);
}

}  // namespace zoop::paint
