// zoop-run over every board of the board table, each on its demo ROM set by default.
#include <array>

#include "boards/board_table.h"
#include "tools/run/run_main.h"

#ifndef ZOOP_DEMO_DIR
#error "ZOOP_DEMO_DIR names the folder of the demo ROM sets"
#endif

int main(int argc, char** argv) {
    static constexpr auto kBoards = zoop::partsOf<zoop::kBoardTable>(
        [](const zoop::BoardDescriptor& board) { return &board; });
    return zoop::runMain(argc, argv, kBoards, ZOOP_DEMO_DIR);
}
