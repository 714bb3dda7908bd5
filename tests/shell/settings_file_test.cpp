// The settings file on the disk: a missing file is no settings, a file that cannot be
// read or parsed is reported and never written, and the remembered place is written
// into the file as it is at the end.
#include "shell/settings_file.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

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
        EXPECT_FALSE(std::filesystem::exists(test.path + ".lock"));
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

    // Nothing but the file itself and its lock is left in the folder.
    std::set<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        left.insert(entry.path().filename().string());
    }
    EXPECT_EQ(left, (std::set<std::string>{"zoop.ini", "zoop.ini.lock"}));
}

// Programs that end together, each writing its place: every place and every line of
// the player's own survive, whoever writes last.
TEST(SettingsFile, ProgramsEndingTogetherKeepEveryPlace) {
    ScratchFolder folder;
    const std::string path = (folder.path() / "zoop.ini").string();
    const std::string players = "# my notes\n[common]\nremember-place = yes\n";
    const std::vector<std::string> sections = {"quarble", "trovel", "hobarth", "pellorin",
                                               "juxlow"};
    constexpr int kRounds = 40;
    int lost = 0;
    for (int round = 0; round < kRounds; ++round) {
        folder.writeFile("zoop.ini", players);
        std::atomic<int> waiting{static_cast<int>(sections.size())};
        std::vector<std::string> errors(sections.size());
        std::vector<std::thread> programs;
        for (size_t i = 0; i < sections.size(); ++i) {
            programs.emplace_back([&, i] {
                // All of them at once.
                waiting.fetch_sub(1);
                while (waiting.load() > 0) std::this_thread::yield();
                writePlace(path, sections[i], {round, static_cast<int>(i)}, errors[i]);
            });
        }
        for (std::thread& program : programs) program.join();
        for (size_t i = 0; i < sections.size(); ++i) {
            EXPECT_EQ(errors[i], "") << sections[i];
            const SettingsFile file = readSettingsFile(path, sections[i]);
            if (file.settings.place != WindowPlace{round, static_cast<int>(i)}) ++lost;
        }
        EXPECT_EQ(contents(path).rfind(players, 0), 0u) << contents(path);
    }
    EXPECT_EQ(lost, 0) << "places lost in " << kRounds << " rounds of " << sections.size()
                       << " programs";
}

}  // namespace
}  // namespace zoop
