// The test board as a real program, for the end-to-end tests of the shell. Built
// twice: with ZOOP_TEST_ALL_KEYS it is a second program (its own class name, all keys).
// ZOOP_TEST_COPY=N gives a copy a class name of its own, so that tests can run many
// copies side by side on one display (the single-instance rule holds per class name).
#include <cstdlib>
#include <string>

#include "shell/program_main.h"
#include "tests/support/test_board/test_board.h"
#include "tests/support/test_board/test_program.h"

#ifdef ZOOP_TEST_ALL_KEYS
zoop::TestBoard board(zoop::kFullKeyLayout);
const zoop::ProgramTable& program = zoop::testProgramAllKeys;
#else
zoop::TestBoard board;
const zoop::ProgramTable& program = zoop::testProgram;
#endif

const zoop::ProgramAbout about{"zoop-test-program", "0", "keys: arrows\n",
                               zoop::TestBoard::kRomTable};

int main(int argc, char** argv) {
    zoop::ProgramTable table = program;
    static std::string className;
    if (const char* copy = std::getenv("ZOOP_TEST_COPY"); copy && *copy) {
        className = std::string(program.windowClassName) + "_COPY" + copy;
        table.windowClassName = className;
    }
    return zoop::runProgram(argc, argv, about, table, zoop::testResources(), board);
}
