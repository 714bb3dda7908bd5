// The shell constants of Zoop Juxlow: window class and size, surfaces, sheet ids,
// splash lines and key layout.
#pragma once

#include "shell/programs.h"

namespace zoop {

extern const ProgramTable juxlowProgram;

}  // namespace zoop
