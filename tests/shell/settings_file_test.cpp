// The settings file on the disk: a missing file is no settings, a file that cannot be
// read or parsed is reported and never written, and the remembered place is written
// into the file as it is at the end.
#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/scratch_folder.h"

namespace zoop {
namespace {

using testing::ScratchFolder;

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SettingsFile, AMissingFileIsNoSettingsAndMayBeWritten) {
    ScratchFolder folder;
    const std::string path = (folder.path() / "zoop" / "zoop.ini").string();
    const SettingsFile file = readSettingsFile(path, "quarble");
    EXPECT_TRUE(file.usable);
    EXPECT_TRUE(file.report.empty());
    EXPECT_EQ(file.settings, Settings{});

    // The folder is made with the file.
    std::string error;
    ASSERT_TRUE(writePlace(path, "quarble", {40, -3}, error)) << error;
    EXPECT_EQ(contents(path), "[quarble]\nplace = 40 -3\n");
    EXPECT_EQ(readSettingsFile(path, "quarble").settings.place, (WindowPlace{40, -3}));
}

TEST(SettingsFile, AFileItCannotTakeIsNamedWithTheLineAndLeftAlone) {
    ScratchFolder folder;
    const std::string bad = (folder.path() / "bad.ini").string();
    const std::string badText = "[common]\nzoom = 3\nzoom: 4\n";
    folder.writeFile("bad.ini", badText);
    const std::string large = (folder.path() / "large.ini").string();
    folder.writeFile("large.ini", "[common]\n" + std::string(kMaxSettingsFileBytes, '#') + "\n");
    const std::string notAFile = folder.path().string();

    struct Case {
        std::string path;
        std::string said;
    };
    const Case cases[] = {
        {bad, bad + ":3: not a [section] and not key = value; the settings file is ignored"},
        {large, large + ": larger than 64 KB; the settings file is ignored"},
        {notAFile, notAFile + ": not a file; the settings file is ignored"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.path);
        const SettingsFile file = readSettingsFile(test.path, "quarble");
        EXPECT_FALSE(file.usable);
        EXPECT_EQ(file.report, test.said);
        EXPECT_EQ(file.settings, Settings{});  // not even the good lines before the bad one
        std::string error;
        EXPECT_FALSE(writePlace(test.path, "quarble", {1, 2}, error));
        EXPECT_EQ(error, test.said);
    }
    EXPECT_EQ(contents(bad), badText);
}

TEST(SettingsFile, ThePlaceGoesIntoTheFileAsItIsWhenWritten) {
    ScratchFolder folder;
    const std::string path = (folder.path() / "zoop.ini").string();
    folder.writeFile("zoop.ini", "[quarble]\nremember-place = yes\nplace = 1 1\n");
    const SettingsFile atStart = readSettingsFile(path, "quarble");
    ASSERT_TRUE(atStart.usable);
    EXPECT_EQ(atStart.settings.rememberPlace, true);

    // The player changed the file while the program ran: the change stays.
    folder.writeFile("zoop.ini",
                     "[common]\nzoom = 2\n[quarble]\nremember-place = yes\nplace = 1 1\n");
    std::string error;
    ASSERT_TRUE(writePlace(path, "quarble", {300, 200}, error)) << error;
    EXPECT_EQ(contents(path),
              "[common]\nzoom = 2\n[quarble]\nremember-place = yes\nplace = 300 200\n");

    // Nothing but the file itself is left in the folder.
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

}  // namespace
}  // namespace zoop
