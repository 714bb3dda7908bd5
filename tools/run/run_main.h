// zoop-run: runs any board's program headless, through the program's own start-up
// and window procedure, with scripted keys between frames, and reports its speed.
// The boards it knows are given: zoop-run's own main passes the board table; the
// tests add the test board.
//
//     return zoop::runMain(argc, argv, boards, "/path/to/build/demo");
#pragma once

#include <span>
#include <string_view>

#include "boards/board_descriptor.h"

namespace zoop {

// The command line of zoop-run (kRunUsage, run_options.h) over the boards given, each
// board's demo ROM set in demoFolder/<name>. Returns the process result.
int runMain(int argc, char** argv, std::span<const BoardDescriptor* const> boards,
            std::string_view demoFolder);

}  // namespace zoop
