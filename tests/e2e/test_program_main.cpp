// The test board as a real program, for the end-to-end tests of the shell.
#include "shell/program_main.h"
#include "tools/run/test_board.h"
#include "tools/run/test_program.h"

zoop::TestBoard board;

int main() {
    return zoop::runProgram(zoop::testProgram, zoop::testResources(), board,
                            [](zoop::Display& display) { board.attachDisplay(display); });
}
