// The Win32 host reads a program's own resources: string 1 with LoadStringA, and each
// bitmap with LoadBitmapA into the same pixels as the decoded .bmp file it came from.
// The test program links the resource script of the first listed board's program.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "boards/board_table.h"
#include "machine/arcade_machine.h"
#include "shell/host/bitmap_decode.h"
#include "shell/host/win32/win32_host.h"

namespace zoop {
namespace {

// The first listed board's program, whose resource script the test is linked with;
// read at compile time, so that no board's resources are linked besides.
constexpr const ProgramTable* kFirstProgram = partsOf<kBoardTable>(
    [](const BoardDescriptor& board) { return board.program; })[0];

std::vector<uint8_t> fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Win32Resources, StringOneIsTheMissingRomMessage) {
    Win32Host host(GetModuleHandleA(nullptr));
    EXPECT_EQ(host.loadString(1), missingRomMessage(kFirstProgram->programName));
    EXPECT_EQ(host.loadString(2), "");  // not in the program
}

TEST(Win32Resources, BitmapsLoadAsTheirFilesDecode) {
    Win32Host host(GetModuleHandleA(nullptr));
    int found = 0;
    for (int id = 101; id <= 106; ++id) {
        const std::string file = std::string(ZOOP_TEST_SHEETS_DIR) + "/" + std::to_string(id) +
                                 ".bmp";
        const std::vector<uint8_t> bytes = fileBytes(file);
        if (bytes.empty()) continue;  // not one of this program's bitmaps
        SCOPED_TRACE(file);
        ++found;
        Surface loaded;
        std::string error;
        ASSERT_TRUE(host.loadBitmap(ResourceTable{}, id, loaded, error)) << error;
        Surface decoded;
        ASSERT_TRUE(decodeBitmap(bytes, decoded, error)) << error;
        EXPECT_FALSE(loaded.empty());
        EXPECT_TRUE(loaded == decoded);
    }
    EXPECT_EQ(found, 3);  // the font strip and two sheets
    Surface missing;
    std::string error;
    EXPECT_FALSE(host.loadBitmap(ResourceTable{}, 999, missing, error));
    EXPECT_TRUE(missing.empty());
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace zoop
