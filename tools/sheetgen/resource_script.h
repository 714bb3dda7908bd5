// A program's resources in the form a Windows build links them: a resource script
// (.rc) with string 1, the bitmaps by id and the program's icon, and the icon file
// itself. The build compiles the script with the resource compiler of the toolchain.
//
//     const std::string script = resourceScript(string1, {{101, "/b/sheets/q/101.bmp"}}, "q.ico");
//     const std::vector<uint8_t> icon = programIcon(*findBoardProgram("quarble"));
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "paint/font_strip.h"

namespace zoop::sheetgen {

struct ScriptBitmap {
    int id;
    std::string file;  // the .bmp, named as the resource compiler will open it
};

inline constexpr int kIconResourceId = 1;
inline constexpr int kIconSize = 32;  // pixels a side

// The script: STRINGTABLE with entry 1, one BITMAP line per bitmap, ICON 1.
std::string resourceScript(std::string_view string1, const std::vector<ScriptBitmap>& bitmaps,
                           std::string_view iconFile);

// text as a resource-script string literal: quotes doubled, backslashes, line feeds
// and every byte outside printable ASCII escaped.
std::string rcStringLiteral(std::string_view text);

// A 32 x 32 icon file (.ico, one 32-bit image): the program's initial, the first
// letter of the word after "Zoop", drawn from the font glyphs five times their size in
// the program's font colours, on black.
std::vector<uint8_t> programIcon(const paint::ProgramStyle& program);

}  // namespace zoop::sheetgen
