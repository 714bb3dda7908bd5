// Zoop Quarble's table of shell constants: window class and size, surfaces, bitmap
// ids, splash lines and pictures, key layout and the font strip's colour and format.
// Its descriptor hands it to the program's entry; sheetgen paints the font strip from it.
#pragma once

#include "boards/program_table.h"

namespace zoop {

extern const ProgramTable quarbleProgram;

}  // namespace zoop
