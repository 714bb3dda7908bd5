// ROM files on Windows: a file another program holds open without read sharing does
// not open, counts as missing and loads once it is let go; a device is no ROM file.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "tests/machine/rom_loading.h"

namespace zoop {
namespace {

using testing::RomLoading;
using testing::TestMachine;

TEST_F(RomLoading, AFileHeldWithoutReadSharingCountsAsMissing) {
    writeCountingRom("game.9a", 0x100, 3);
    const HANDLE held = CreateFileA("game.9a", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                    FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    EXPECT_FALSE(m.loadChunk("game.9a", 0x0000, 0x100));
    EXPECT_EQ(m.memory[0x0000], 0xFF);
    CloseHandle(held);

    TestMachine fresh;
    EXPECT_TRUE(fresh.loadChunk("game.9a", 0x0000, 0x100));
    EXPECT_TRUE(holdsCountingRom(fresh, 0x0000, 0x100, 3));
}

// The loader itself holds no file open: another reader may open it without sharing.
TEST_F(RomLoading, ALoadedFileIsLetGo) {
    writeCountingRom("game.9b", 0x100, 4);
    EXPECT_TRUE(m.loadChunk("game.9b", 0x0000, 0x100));
    const HANDLE after = CreateFileA("game.9b", GENERIC_READ, 0, nullptr, OPEN_EXISTING,
                                     FILE_ATTRIBUTE_NORMAL, nullptr);
    EXPECT_NE(after, INVALID_HANDLE_VALUE);
    if (after != INVALID_HANDLE_VALUE) CloseHandle(after);
}

// A device's name (NUL, CON, ...) opens as no file on disk: it counts as missing, even
// for an empty chunk that the device's zero bytes would otherwise fill.
TEST_F(RomLoading, ADeviceNameCountsAsMissing) {
    EXPECT_FALSE(m.loadChunk("NUL", 0x0000, 0));
    EXPECT_FALSE(m.loadChunk("NUL", 0x0000, 0x10));
    EXPECT_EQ(m.missingFiles(), (std::vector<std::string>{"NUL", "NUL"}));
}

}  // namespace
}  // namespace zoop
