// A program's command line: what runs, what prints, what is refused.
#include <gtest/gtest.h>

#include <vector>

#include "shell/command_line.h"
#include "tests/support/test_board/test_program.h"

namespace zoop {
namespace {

// Feeds argument lists to the parser for a made-up program and checks three results: run with
// settings, print and end with 0, or refuse and end with 2. Every test goes through parse, which
// supplies the same about text, so only the arguments differ. Nothing is launched; the tests look
// at the returned CommandLine alone. The single ROM chunk is 0x100 bytes long, which the help text
// has to show as 256.
constexpr ArcadeMachine::RomChunk kRoms[] = {{"zooptest.rom", 0x0000, 0x100}};
const ProgramAbout kAbout{"zoop-test", "1.2", "keys: arrows move\n", kRoms};

CommandLine parse(std::vector<const char*> arguments) {
    return parseCommandLine(testProgram, kAbout, arguments);
}

TEST(CommandLine, NoArgumentsPlaysAsAlways) {
    const CommandLine line = parse({});
    EXPECT_EQ(line.action, CommandLineAction::run);
    EXPECT_EQ(line.zoom, 1);
    EXPECT_FALSE(line.trueClock);
    EXPECT_FALSE(line.onTop);
}

TEST(CommandLine, ZoomTrueClockAndOnTop) {
    // Rows that leave out the last value get onTop = false from the default, so only the rows that
    // ask for the flag spell it out.
    const struct {
        std::vector<const char*> arguments;
        int zoom;
        bool trueClock;
        bool onTop = false;
    } cases[] = {
        {{"--zoom", "1"}, 1, false},
        {{"--zoom", "8"}, 8, false},
        {{"--zoom=3", "--true-clock"}, 3, true},
        {{"--true-clock", "--zoom", "2", "--zoom", "5"}, 5, true},  // the last zoom counts
        {{"--on-top"}, 1, false, true},
        {{"--zoom", "2", "--on-top", "--true-clock"}, 2, true, true},
    };
    for (const auto& c : cases) {
        // front() needs at least one argument, so an empty list can't be a row here;
        // NoArgumentsPlaysAsAlways covers that case.
        SCOPED_TRACE(c.arguments.front());
        const CommandLine line = parse(c.arguments);
        EXPECT_EQ(line.action, CommandLineAction::run);
        EXPECT_EQ(line.zoom, c.zoom);
        EXPECT_EQ(line.trueClock, c.trueClock);
        EXPECT_EQ(line.onTop, c.onTop);
    }
}

TEST(CommandLine, RomFolders) {
    const CommandLine roms = parse({"--roms", "/home/me/roms", "--zoom", "2"});
    EXPECT_EQ(roms.action, CommandLineAction::run);
    EXPECT_EQ(roms.roms, "/home/me/roms");
    EXPECT_EQ(roms.userRomsDemo, "");
    const CommandLine menu = parse({"--user-roms", "/usr/share/games/zoop/roms/test"});
    EXPECT_EQ(menu.action, CommandLineAction::run);
    EXPECT_EQ(menu.roms, "");
    EXPECT_EQ(menu.userRomsDemo, "/usr/share/games/zoop/roms/test");
}

TEST(CommandLine, HelpAndVersionPrintAndEndWithZero) {
    const CommandLine version = parse({"--version"});
    EXPECT_EQ(version.action, CommandLineAction::print);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.output, "Zoop Test 1.2\n");

    for (const char* asked : {"--help", "-h"}) {
        const CommandLine help = parse({"--zoom", "2", asked});
        EXPECT_EQ(help.action, CommandLineAction::print);
        EXPECT_EQ(help.exitCode, 0);
        // The usage, both pacing modes, and the board's own keys and ROM files.
        EXPECT_EQ(help.output.find("usage: zoop-test [--zoom N] [--true-clock] [--on-top] "
                                   "[--roms DIR | --user-roms DEMO]\n"),
                  0u);
        EXPECT_NE(help.output.find("--roms DIR    the ROM files are in the folder DIR"),
                  std::string::npos);
        EXPECT_NE(help.output.find("--user-roms DEMO  the ROM files are in your own ROM folder"),
                  std::string::npos);
        EXPECT_NE(help.output.find("--true-clock  every 20 ms time slice"), std::string::npos);
        EXPECT_NE(help.output.find("Without it each drawn frame"), std::string::npos);
        EXPECT_NE(help.output.find("--on-top      the window stays above"), std::string::npos);
        EXPECT_NE(help.output.find("keys: arrows move\nROM files: zooptest.rom (256 bytes)\n"),
                  std::string::npos);
        EXPECT_NE(help.output.find("README.TXT"), std::string::npos);
    }
}

TEST(CommandLine, AnythingElseIsRefusedWithTwoAndSaysWhat) {
    const struct {
        std::vector<const char*> arguments;
        const char* says;
    } cases[] = {
        {{"--bogus"}, "unknown argument '--bogus'"},
        {{"quarble.6E"}, "unknown argument 'quarble.6E'"},
        {{""}, "unknown argument ''"},
        {{"--zoom"}, "--zoom needs a number from 1 to 8"},
        {{"--zoom", "0"}, "not '0'"},
        {{"--zoom", "9"}, "not '9'"},
        {{"--zoom", "-2"}, "not '-2'"},
        {{"--zoom", "2x"}, "not '2x'"},
        {{"--zoom="}, "not ''"},
        {{"--zoom", "99999999999999999999"}, "not '99999999999999999999'"},
        {{"--bogus", "--help"}, "unknown argument '--bogus'"},
        {{"--roms"}, "--roms needs a folder"},
        {{"--roms", ""}, "--roms needs a folder"},
        {{"--user-roms"}, "--user-roms needs a folder"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        const CommandLine line = parse(c.arguments);
        EXPECT_EQ(line.action, CommandLineAction::refuse);
        EXPECT_EQ(line.exitCode, 2);
        EXPECT_NE(line.output.find(std::string("zoop-test: ")), std::string::npos);
        EXPECT_NE(line.output.find(c.says), std::string::npos) << line.output;
        EXPECT_NE(line.output.find("zoop-test --help"), std::string::npos);
    }
}

}  // namespace
}  // namespace zoop
