// What a program runs with: the command line over the settings file.
#include "shell/program_options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_board/test_program.h"

namespace zoop {
namespace {

// Checks how a parsed command line and the settings combine into the options a run starts with,
// and what the user's files add to them. The first test sends arguments through parse and
// programOptions together with a Settings value; the second skips the command line and lets
// useUserFiles fill fresh options from loaded settings.
const ProgramAbout kAbout{"zoop-test", "0", "keys: arrows\n", {}};

CommandLine parse(std::vector<const char*> arguments) {
    return parseCommandLine(testProgram, kAbout, arguments);
}

TEST(ProgramOptions, TheCommandLineWinsOverTheSettings) {
    struct Case {
        const char* name;
        std::vector<const char*> arguments;
        Settings settings;
        int zoom;
        bool trueClock;
    };
    const Case cases[] = {
        {"neither", {}, {}, 1, false},
        {"the file's zoom", {}, {.zoom = 3}, 3, false},
        {"--zoom over the file's", {"--zoom", "2"}, {.zoom = 3}, 2, false},
        {"--zoom 1 over the file's", {"--zoom=1"}, {.zoom = 3}, 1, false},
        {"the file's true clock", {}, {.trueClock = true}, 1, true},
        {"--true-clock where the file says no", {"--true-clock"}, {.trueClock = false}, 1, true},
        {"--no-true-clock where the file says yes",
         {"--no-true-clock"},
         {.trueClock = true},
         1,
         false},
        {"--true-clock=no where the file says yes",
         {"--true-clock=no"},
         {.trueClock = true},
         1,
         false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        const AppOptions options = programOptions(parse(test.arguments), test.settings);
        EXPECT_EQ(options.zoom, test.zoom);
        EXPECT_EQ(options.trueClock, test.trueClock);
    }
    EXPECT_TRUE(programOptions(parse({}), {.onTop = true}).onTop);
    EXPECT_TRUE(programOptions(parse({"--on-top"}), {.onTop = false}).onTop);
    EXPECT_FALSE(programOptions(parse({}), {}).onTop);
    EXPECT_FALSE(programOptions(parse({"--no-on-top"}), {.onTop = true}).onTop);
    EXPECT_FALSE(programOptions(parse({"--on-top=no"}), {.onTop = true}).onTop);
    const ScreenshotScale arcade{ScreenshotScale::Kind::arcade, 4};
    EXPECT_EQ(programOptions(parse({}), {.screenshotScale = arcade}).screenshotScale, arcade);
    EXPECT_EQ(programOptions(parse({}), {}).screenshotScale, ScreenshotScale{});
}

TEST(ProgramOptions, ARememberedPlaceIsUsedOnlyWithRememberPlace) {
    ProgramSettings settings;
    settings.file.usable = true;
    // The place is stored in both rounds, so the rememberPlace flag alone decides whether it is
    // used.
    settings.file.settings.place = WindowPlace{120, 80};
    for (const bool remember : {false, true}) {
        SCOPED_TRACE(remember);
        settings.file.settings.rememberPlace = remember;
        AppOptions options;
        useUserFiles(settings, options);
        EXPECT_EQ(options.openAt.has_value(), remember);
        // The callback that takes the window's last place follows the same flag as the opening
        // place, while the pictures folder is supplied either way.
        EXPECT_EQ(static_cast<bool>(options.windowLeftAt), remember);
        EXPECT_TRUE(static_cast<bool>(options.picturesFolder));
        if (remember) {
            EXPECT_EQ(*options.openAt, (Point{120, 80}));
        }
    }
}

TEST(ProgramOptions, AFaultOfTheSettingsFileIsShownOnTheSplash) {
    AppOptions options;
    ProgramSettings settings;
    settings.file.usable = true;
    useUserFiles(settings, options);
    EXPECT_EQ(options.splashNotice, "");
    settings.file.report = "zoop.ini:7: unknown key 'zom'; the line is ignored";
    settings.file.problems = {{7, "unknown key 'zom'"}, {9, "zoom needs"}};
    useUserFiles(settings, options);
    EXPECT_EQ(options.splashNotice, "ZOOP.INI LINE 7");
    settings.file = {};
    settings.file.report = "zoop.ini: not a file; the settings file is ignored";
    useUserFiles(settings, options);
    EXPECT_EQ(options.splashNotice, "BAD ZOOP.INI");
}

}  // namespace
}  // namespace zoop
