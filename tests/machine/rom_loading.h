// The fixture of the ROM loading tests: a machine with no board of its own over a fresh
// scratch folder, the current directory, in which each test writes its ROM files.
#pragma once

#include "machine/arcade_machine.h"
#include "tests/support/rom_folder.h"

namespace zoop::testing {

class TestMachine : public ArcadeMachine {
public:
    TestMachine() : ArcadeMachine(3.0, kArrowDigitLayout) {}
};

class RomLoading : public RomFolder {
protected:
    TestMachine m;  // made after the folder, in it
};

}  // namespace zoop::testing
