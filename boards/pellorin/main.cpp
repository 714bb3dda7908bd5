// Zoop Pellorin: the one board object and the program's entry point.
#include "boards/pellorin/pellorin_board.h"
#include "boards/pellorin/pellorin_program.h"
#include "pellorin_about.h"
#include "pellorin_resources.h"
#include "shell/program_main.h"

namespace {

// Built before main and destroyed at exit; the shell stops the emulation thread
// before main returns.
zoop::PellorinBoard board;

}  // namespace

int main(int argc, char** argv) {
    return zoop::runProgram(argc, argv, zoop::pellorinAbout(), zoop::pellorinProgram,
                            zoop::pellorinResources(), board);
}
