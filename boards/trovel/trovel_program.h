// The shell constants of Zoop Trovel: window class and size, frame surfaces, bitmap
// ids, splash lines and key layout. main.cpp hands the table to the shell:
//
//     zoop::runProgram(zoop::trovelProgram, zoop::trovelResources(), board);
#pragma once

#include "shell/programs.h"

namespace zoop {

extern const ProgramTable trovelProgram;

}  // namespace zoop
