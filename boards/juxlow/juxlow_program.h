// Zoop Juxlow's table of shell constants: window class and size, surfaces, bitmap ids
// (the mask sheet first, then the object sheet), splash lines, key layout and the font
// strip's colours and format. its descriptor hands it to the program's entry; sheetgen
// paints the font strip from it.
#pragma once

#include "boards/program_table.h"

namespace zoop {

extern const ProgramTable juxlowProgram;

}  // namespace zoop
