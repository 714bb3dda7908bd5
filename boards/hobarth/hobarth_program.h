// The shell constants of Zoop Hobarth: window class and size, surfaces, sheet ids,
// splash lines, the key layout and the font strip's colour and format (boards/program_table.h
// describes the fields). its descriptor hands it to the program's entry; sheetgen paints
// the font strip from it.
#pragma once

#include "boards/program_table.h"

namespace zoop {

extern const ProgramTable hobarthProgram;

}  // namespace zoop
