// Zoop Trovel's table of shell constants: window class and size, frame surfaces,
// bitmap ids, splash lines, key layout and the font strip's colour and format.
// sheetgen paints the font strip from it; main.cpp hands it to the shell:
//
//     zoop::runProgram(zoop::trovelProgram, zoop::trovelResources(), board);
#pragma once

#include "shell/programs.h"

namespace zoop {

extern const ProgramTable trovelProgram;

}  // namespace zoop
