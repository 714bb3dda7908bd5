// The checks a bitmap's headers pass before a reader allocates for its picture: the
// headers are all there (the file header, then an OS/2 or a Windows information
// header) and the size they state is a picture's (each side 1 to kMaxBitmapSide, at
// most kMaxBitmapPixels in all; a negative Windows height is a picture stored top to
// bottom).
//
//     if (std::string problem = bitmapSizeProblem(bytes); !problem.empty()) refuse(problem);
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace zoop {

// Far above any sheet or font strip, and small enough that a picture of this size is
// a few tens of megabytes.
inline constexpr int64_t kMaxBitmapSide = 16384;
inline constexpr int64_t kMaxBitmapPixels = int64_t{1} << 24;

// Why the headers are refused (cut short, or of a size no picture has), or nothing.
std::string bitmapSizeProblem(std::span<const uint8_t> bytes);

}  // namespace zoop
