// The C++ form of a program's resources: a header declaring
//     namespace zoop { const ResourceTable& quarbleResources(); }
// and a source holding every bitmap file's bytes and string 1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zoop::sheetgen {

struct EmbeddedBitmap {
    int id;
    std::string sourceName;  // for the comment above its bytes
    std::vector<uint8_t> bytes;
};

// "quarble" -> "quarbleResources"
std::string resourceFunctionName(std::string_view board);

std::string resourcesHeader(std::string_view board);
std::string resourcesSource(std::string_view board, const std::vector<EmbeddedBitmap>& bitmaps,
                            std::string_view string1);

// text as a C++ string literal, every byte outside printable ASCII escaped.
std::string cppStringLiteral(std::string_view text);

}  // namespace zoop::sheetgen
