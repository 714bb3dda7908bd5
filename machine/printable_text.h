// Text from outside the program (file names, archive names, the folder) made safe to
// print on a terminal: control characters (C0, DEL, and C1 written in UTF-8) become
// escapes, so a name cannot move the cursor, clear a line or start a line of its own.
//
//     printableText("x\n\x1b[2K.zip")  -> "x\\n\\x1b[2K.zip"
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace zoop {

std::string printableText(std::string_view text);
// A path's UTF-8 spelling, made printable the same way.
std::string printablePath(const std::filesystem::path& path);

}  // namespace zoop
