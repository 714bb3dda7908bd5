// The shell constants of Zoop Pellorin: window class and size, surfaces, sheet ids,
// splash lines and the key layout (shell/programs.h describes the fields).
#pragma once

#include "shell/programs.h"

namespace zoop {

extern const ProgramTable pellorinProgram;

}  // namespace zoop
