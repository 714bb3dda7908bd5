// Zoop Quarble: the one board object and the program's entry point.
#include "boards/quarble/quarble_board.h"
#include "boards/quarble/quarble_program.h"
#include "quarble_about.h"
#include "quarble_resources.h"
#include "shell/program_main.h"

namespace {

// Built before main and destroyed at exit; the shell stops the emulation thread
// before main returns.
zoop::QuarbleBoard board;

}  // namespace

int main(int argc, char** argv) {
    return zoop::runProgram(argc, argv, zoop::quarbleAbout(), zoop::quarbleProgram,
                            zoop::quarbleResources(), board);
}
