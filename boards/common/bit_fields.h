// Bit fields of the bytes a board decodes, by position and width:
//
//     const int colour = bits(colourByte, 0, 5);   // bits 0..4
//     const bool mirrored = bits(attribute, 7, 1) != 0;
#pragma once

namespace zoop {

constexpr int bits(int value, int low, int count) { return (value >> low) & ((1 << count) - 1); }

}  // namespace zoop
