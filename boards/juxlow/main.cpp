// Zoop Juxlow: the one board object and the program's entry point.
#include "boards/juxlow/juxlow_board.h"
#include "boards/juxlow/juxlow_program.h"
#include "juxlow_about.h"
#include "juxlow_resources.h"
#include "shell/program_main.h"

namespace {

// Built before main and destroyed at exit; the shell stops the emulation thread
// before main returns.
zoop::JuxlowBoard board;

// The sheets' turned bands are completed once at start-up, before the splash.
void prepareSheets(zoop::Display& display) { board.prepareSheets(display); }

}  // namespace

int main(int argc, char** argv) {
    return zoop::runProgram(argc, argv, zoop::juxlowAbout(), zoop::juxlowProgram,
                            zoop::juxlowResources(), board, prepareSheets);
}
