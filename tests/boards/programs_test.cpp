// Every listed board's program table: sound (what start-up checks), the window opening
// centred on the cursor, a class name of its own, the maker's address and line on
// the splash, and a font colour for sheetgen.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "boards/board_table.h"

namespace zoop {
namespace {

struct ListedProgram {
    std::string_view board;
    const ProgramTable* program;
};

// Copied out of the board table at compile time: the test links the program tables
// alone (a Windows build holds each program's resources in its own executable).
constexpr auto kPrograms = partsOf<kBoardTable>([](const BoardDescriptor& board) {
    return ListedProgram{board.name, board.program};
});

TEST(ProgramTables, AreSoundAndDistinct) {
    for (const ListedProgram& listed : kPrograms) {
        const ProgramTable& program = *listed.program;
        SCOPED_TRACE(std::string(listed.board));
        EXPECT_EQ(programTableProblem(program), "");
        EXPECT_EQ(program.cornerOffsetX * 2, program.windowWidth);
        EXPECT_EQ(program.cornerOffsetY * 2, program.windowHeight);
        EXPECT_FALSE(program.fontStrip.litColours.empty());
        for (const ListedProgram& other : kPrograms) {
            if (&other != &listed) {
                EXPECT_NE(program.windowClassName, other.program->windowClassName);
            }
        }
        ASSERT_GE(program.splashLines.size(), 6u);
        std::string address;
        const size_t firstAddressLine = program.splashLines.size() - 6;
        for (size_t i = firstAddressLine; i < firstAddressLine + 5; ++i) {
            address += program.splashLines[i].text;
        }
        EXPECT_EQ(address, "WWW.ZOOPKALVERTGAMES.COM");
        EXPECT_EQ(program.splashLines.back().text, "FROM KALVERT");
    }
}

}  // namespace
}  // namespace zoop
