// The entry point of every program: the one board object of the board the program is
// built for, and main, which hands it to the shell with the board's descriptor.
// zoop_add_board() (cmake/ZoopBoards.cmake) compiles this file into each program with
// ZOOP_BOARD_DESCRIPTOR_HEADER naming boards/<name>/<name>_descriptor.h and
// ZOOP_BOARD_DESCRIPTOR its descriptor, and gives it the program's keys and the
// project's version (the generated program_keys.h).
#include ZOOP_BOARD_DESCRIPTOR_HEADER

#include <memory>
#include <string>

#include "program_keys.h"
#include "shell/program_main.h"

namespace {

// The fields the program uses, read at compile time, so that it links its own board,
// program table and resources and nothing the build made them with.
constexpr const zoop::BoardDescriptor& kDescriptor = ZOOP_BOARD_DESCRIPTOR;
constexpr std::string_view kName = kDescriptor.name;
constexpr const zoop::ProgramTable* kProgram = kDescriptor.program;
constexpr std::span<const zoop::ArcadeMachine::RomChunk> kRoms = kDescriptor.roms;
constexpr auto kResources = kDescriptor.resources;
constexpr auto kMakeBoard = kDescriptor.makeBoard;
constexpr auto kPrepareSheets = kDescriptor.prepareSheets;

// The program's one board object, built by this static initialiser before main and
// destroyed at exit; the shell stops the emulation thread before main returns.
const std::unique_ptr<zoop::ArcadeMachine> board = kMakeBoard();

}  // namespace

int main(int argc, char** argv) {
    const std::string command = "zoop-" + std::string(kName);
    const zoop::ProgramAbout about{command, zoop::kProgramVersion, zoop::kProgramKeys, kRoms,
                                   zoop::kProgramSections};
    return zoop::runProgram(argc, argv, about, *kProgram, kResources(), *board, kPrepareSheets);
}
