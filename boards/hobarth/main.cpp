// Zoop Hobarth: the one board object and the program's entry point.
#include "boards/hobarth/hobarth_board.h"
#include "boards/hobarth/hobarth_program.h"
#include "hobarth_about.h"
#include "hobarth_resources.h"
#include "shell/program_main.h"

namespace {

// Built before main and destroyed at exit; the shell stops the emulation thread
// before main returns.
zoop::HobarthBoard board;

}  // namespace

int main(int argc, char** argv) {
    return zoop::runProgram(argc, argv, zoop::hobarthAbout(), zoop::hobarthProgram,
                            zoop::hobarthResources(), board);
}
