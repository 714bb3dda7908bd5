// Where a program reads its ROM files: --roms, then roms = in its section, then (for a
// menu's start) the player's own ROM folder while it holds the set's files, else the
// demo folder; a folder named that cannot be used is said, never replaced by another.
#include "shell/rom_folder.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <string>

#include "tests/support/scratch_folder.h"

namespace zoop {
namespace {

namespace fs = std::filesystem;
using testing::ScratchFolder;

constexpr ArcadeMachine::RomChunk kRoms[] = {{"quarble.6E", 0x0000, 0x1000},
                                             {"quarble.6F", 0x1000, 0x1000}};
const ProgramAbout kAbout{"zoop-quarble", "1", "", kRoms};

// HOME and XDG_DATA_HOME set for one test, and put back after it.
class Environment {
public:
    Environment(const std::string& home, const char* dataHome)
        : savedHome(saved("HOME")), savedData(saved("XDG_DATA_HOME")) {
        setenv("HOME", home.c_str(), 1);
        if (dataHome) {
            setenv("XDG_DATA_HOME", dataHome, 1);
        } else {
            unsetenv("XDG_DATA_HOME");
        }
    }
    ~Environment() {
        restore("HOME", savedHome);
        restore("XDG_DATA_HOME", savedData);
    }

private:
    static std::optional<std::string> saved(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void restore(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }
    std::optional<std::string> savedHome, savedData;
};

SettingsFile settingsWith(std::optional<std::string> roms) {
    SettingsFile file;
    file.path = "/home/me/.config/zoop/zoop.ini";
    file.section = "quarble";
    file.usable = true;
    file.settings.roms = std::move(roms);
    return file;
}

CommandLine lineWith(std::string roms, std::string userRomsDemo) {
    CommandLine line;
    line.roms = std::move(roms);
    line.userRomsDemo = std::move(userRomsDemo);
    return line;
}

TEST(RomFolder, TheFirstFolderNamedIsTaken) {
    ScratchFolder scratch;
    const std::string home = scratch.path().string();
    const Environment environment(home, nullptr);
    fs::create_directories(scratch.path() / "cli");
    fs::create_directories(scratch.path() / "sets" / "quarble");
    fs::create_directories(scratch.path() / "data" / "mine");
    fs::create_directories(scratch.path() / "demo");
    const std::string demo = home + "/demo";
    struct Case {
        const char* what;
        CommandLine line;
        std::optional<std::string> roms;
        std::string folder;
    };
    const Case cases[] = {
        {"nothing named: the current folder", {}, std::nullopt, ""},
        {"--roms", lineWith(home + "/cli", ""), std::nullopt, home + "/cli"},
        {"--roms wins over roms =", lineWith(home + "/cli", demo), "~/sets/quarble", home + "/cli"},
        {"roms = ~/...", {}, "~/sets/quarble", home + "/sets/quarble"},
        {"roms = $HOME/...", {}, "$HOME/sets/quarble", home + "/sets/quarble"},
        {"roms = ${HOME}/...", {}, "${HOME}/sets/quarble", home + "/sets/quarble"},
        {"roms = a full path", {}, home + "/cli", home + "/cli"},
        {"roms = wins over --user-roms", lineWith("", demo), "~/sets/quarble",
         home + "/sets/quarble"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RomFolder chosen = chooseRomFolder(c.line, settingsWith(c.roms), kAbout);
        EXPECT_EQ(chosen.problem, "");
        EXPECT_EQ(chosen.folder, c.folder);
    }
    // $XDG_DATA_HOME, where it is set, else ~/.local/share.
    const RomFolder unset = chooseRomFolder({}, settingsWith("$XDG_DATA_HOME/mine"), kAbout);
    EXPECT_NE(unset.problem.find(home + "/.local/share/mine"), std::string::npos) << unset.problem;
    setenv("XDG_DATA_HOME", (home + "/data").c_str(), 1);
    EXPECT_EQ(chooseRomFolder({}, settingsWith("$XDG_DATA_HOME/mine"), kAbout).folder,
              home + "/data/mine");
}

TEST(RomFolder, AFolderNamedThatCannotBeUsedIsSaidNotReplaced) {
    ScratchFolder scratch;
    const std::string home = scratch.path().string();
    const Environment environment(home, nullptr);
    scratch.writeFile("a-file", "not a folder");
    struct Case {
        CommandLine line;
        std::optional<std::string> roms;
        std::string said;
    };
    const Case cases[] = {
        {lineWith(home + "/missing", ""), std::nullopt,
         "the ROM folder " + home +
             "/missing (named by --roms) cannot be used: there is no "
             "such folder"},
        {lineWith(home + "/a-file", ""), std::nullopt, "it is not a folder"},
        {{},
         "~/missing",
         "the ROM folder " + home +
             "/missing (roms = ~/missing in [quarble] of "
             "/home/me/.config/zoop/zoop.ini) cannot be used"},
        // Not the demo set in its place either.
        {lineWith("", home), "~/missing", "(roms = ~/missing in [quarble]"},
        {lineWith("", home + "/no-demo"), std::nullopt,
         "the ROM folder " + home + "/no-demo (the demo ROM set, named by --user-roms)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.said);
        const RomFolder chosen = chooseRomFolder(c.line, settingsWith(c.roms), kAbout);
        EXPECT_EQ(chosen.folder, "");
        EXPECT_NE(chosen.problem.find(c.said), std::string::npos) << chosen.problem;
    }
}

TEST(RomFolder, AMenuStartPlaysTheDemoUntilThePlayersFolderHoldsTheSet) {
    ScratchFolder scratch;
    const std::string home = scratch.path().string();
    const Environment environment(home, nullptr);
    fs::create_directories(scratch.path() / "demo");
    const CommandLine menu = lineWith("", home + "/demo");
    const fs::path own = scratch.path() / ".local/share/zoop/roms/quarble";
    EXPECT_EQ(userRomFolder("quarble"), own.string());

    // A fresh home: the player's folder is made, and the demo plays.
    RomFolder chosen = chooseRomFolder(menu, settingsWith(std::nullopt), kAbout);
    EXPECT_EQ(chosen.problem, "");
    EXPECT_EQ(chosen.folder, home + "/demo");
    EXPECT_TRUE(fs::is_directory(own));

    // Files that are not the set's leave it so.
    scratch.writeFile(".local/share/zoop/roms/quarble/notes.txt", "mine");
    EXPECT_EQ(chooseRomFolder(menu, settingsWith(std::nullopt), kAbout).folder, home + "/demo");

    // One of the set's files, in any case, or a zip archive: the player's folder plays.
    for (const char* name : {"QUARBLE.6f", "set.ZIP"}) {
        SCOPED_TRACE(name);
        const fs::path file = own / name;
        scratch.writeFile(fs::relative(file, scratch.path()).string(), "x");
        chosen = chooseRomFolder(menu, settingsWith(std::nullopt), kAbout);
        EXPECT_EQ(chosen.folder, own.string());
        fs::remove(file);
    }

    // A player's folder that cannot be made: said, and the demo plays.
    fs::remove_all(scratch.path() / ".local");
    scratch.writeFile(".local", "a file where the folder would go");
    chosen = chooseRomFolder(menu, settingsWith(std::nullopt), kAbout);
    EXPECT_EQ(chosen.folder, home + "/demo");
    EXPECT_NE(chosen.note.find("your ROM folder cannot be made"), std::string::npos) << chosen.note;
}

}  // namespace
}  // namespace zoop
