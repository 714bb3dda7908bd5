// Every listed board's program table: sound (what start-up checks), the window opening
// centred on the cursor, a class name of its own, the maker's address and line on
// the splash, and a font colour for sheetgen.
#include <gtest/gtest.h>

#include <string>

#include "boards/board_table.h"

namespace zoop {
namespace {

TEST(ProgramTables, AreSoundAndDistinct) {
    for (const BoardDescriptor& board : kBoardTable) {
        const ProgramTable& program = *board.program;
        SCOPED_TRACE(std::string(board.name));
        EXPECT_EQ(programTableProblem(program), "");
        EXPECT_EQ(program.cornerOffsetX * 2, program.windowWidth);
        EXPECT_EQ(program.cornerOffsetY * 2, program.windowHeight);
        EXPECT_FALSE(program.fontStrip.litColours.empty());
        for (const BoardDescriptor& other : kBoardTable) {
            if (&other != &board) {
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
