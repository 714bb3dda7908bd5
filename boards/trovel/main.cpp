// Zoop Trovel: the one board object and the program's entry point.
#include "boards/trovel/trovel_board.h"
#include "boards/trovel/trovel_program.h"
#include "shell/program_main.h"
#include "trovel_about.h"
#include "trovel_resources.h"

namespace {

// Built before main and destroyed at exit; the shell stops the emulation thread
// before main returns.
zoop::TrovelBoard board;

}  // namespace

int main(int argc, char** argv) {
    return zoop::runProgram(argc, argv, zoop::trovelAbout(), zoop::trovelProgram,
                            zoop::trovelResources(), board);
}
