// zoop-run-test: zoop-run over the board table and the test board ("test"), for the
// tests of the runner itself (zoop_run_test.sh, random_keys_test.sh).
#include <array>

#include "boards/board_table.h"
#include "tests/support/test_board/test_descriptor.h"
#include "tools/run/run_main.h"

int main(int argc, char** argv) {
    static constexpr auto kBoards = [] {
        std::array<const zoop::BoardDescriptor*, zoop::kBoardTable.size() + 1> boards{};
        for (size_t i = 0; i < zoop::kBoardTable.size(); ++i) boards[i] = &zoop::kBoardTable[i];
        boards.back() = &zoop::testDescriptor;
        return boards;
    }();
    return zoop::runMain(argc, argv, kBoards, ZOOP_DEMO_DIR);
}
