// Zoop Trovel's table of shell constants: window class and size, frame surfaces,
// bitmap ids, splash lines, key layout and the font strip's colour and format.
// sheetgen paints the font strip from it; its descriptor hands it to the program's
// entry.
#pragma once

#include "boards/program_table.h"

namespace zoop {

extern const ProgramTable trovelProgram;

}  // namespace zoop
