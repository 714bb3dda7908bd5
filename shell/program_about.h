// What a program says about itself: its command, version, keys and ROM files, for
// --help and --version. Each board's is generated at build time from its help text
// (boards/<name>/help.txt) by zoop_add_board() (cmake/ZoopBoards.cmake):
//
//     #include "quarble_about.h"          // const ProgramAbout& quarbleAbout();
//     runProgram(argc, argv, quarbleAbout(), quarbleProgram, quarbleResources(), board);
#pragma once

#include <string_view>

namespace zoop {

struct ProgramAbout {
    std::string_view command;  // the program file's name, "zoop-quarble"
    std::string_view version;  // the project's version, "0.1"
    std::string_view help;     // keys and ROM files, lines ending in '\n'
};

}  // namespace zoop
