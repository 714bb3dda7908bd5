// The test board as a real program, for the end-to-end tests of the shell. Built
// twice: with ZOOP_TEST_ALL_KEYS it is a second program (its own class name, all keys).
// A virtual game pad (virtual_pad.h) stands in for a real one when a test asks.
#include "shell/program_main.h"
#include "tests/e2e/virtual_pad.h"
#include "tools/run/test_board.h"
#include "tools/run/test_program.h"

#ifdef ZOOP_TEST_ALL_KEYS
zoop::TestBoard board(zoop::kFullKeyLayout);
const zoop::ProgramTable& program = zoop::testProgramAllKeys;
#else
zoop::TestBoard board;
const zoop::ProgramTable& program = zoop::testProgram;
#endif

const zoop::ProgramAbout about{"zoop-test-program", "0", "keys: arrows\n"};

int main(int argc, char** argv) {
    zoop::testing::startVirtualPad();  // with ZOOP_TEST_PAD_FIFO set
    return zoop::runProgram(argc, argv, about, program, zoop::testResources(), board);
}
