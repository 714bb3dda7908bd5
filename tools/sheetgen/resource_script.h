// A program's resources in the form a Windows build links them: a resource script
// (.rc) with string 1, the bitmaps by id and the program's icon (icon_file.h makes
// the icon file). The build compiles the script with the resource compiler of the
// toolchain.
//
//     const std::string script = resourceScript(string1, {{101, "/b/sheets/q/101.bmp"}}, "q.ico");
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zoop::sheetgen {

struct ScriptBitmap {
    int id;
    std::string file;  // the .bmp, named as the resource compiler will open it
};

inline constexpr int kIconResourceId = 1;

// The script: STRINGTABLE with entry 1, one BITMAP line per bitmap, ICON 1.
std::string resourceScript(std::string_view string1, const std::vector<ScriptBitmap>& bitmaps,
                           std::string_view iconFile);

// text as a resource-script string literal: quotes doubled, backslashes, line feeds
// and every byte outside printable ASCII escaped.
std::string rcStringLiteral(std::string_view text);

}  // namespace zoop::sheetgen
