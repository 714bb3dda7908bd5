// The settings file's text: what each key and section gives a program, the lines that
// make the file unusable, and the one line a remembered place changes.
#include "shell/settings.h"

#include <gtest/gtest.h>

#include <string>

namespace zoop {
namespace {

using Kind = ScreenshotScale::Kind;

// Designated initialisers leave the fields they don't name at their defaults, so comparing the
// whole struct also proves that no other key was set. An expected value of {} means the text gives
// this program nothing.
struct GoodCase {
    const char* name;
    const char* text;
    Settings expected;
};

TEST(Settings, WhatTheKeysGiveTheProgram) {
    const GoodCase cases[] = {
        {"empty file", "", {}},
        {"comments and blank lines", "# zoop\n; more\n\n   \n[common]\n# zoom = 3\n", {}},
        {"common section", "[common]\nzoom = 2\non-top = yes\n", {.zoom = 2, .onTop = true}},
        {"own section wins over common", "[common]\nzoom = 2\n[quarble]\nzoom = 3\n", {.zoom = 3}},
        {"own section before common still wins",
         "[quarble]\nzoom = 3\n[common]\nzoom = 2\n",
         {.zoom = 3}},
        {"other programs' sections are not taken", "[trovel]\nzoom = 5\ntrue-clock = on\n", {}},
        {"names and words in any case, spaces anywhere",
         "  [ QUARBLE ]  \r\n  True-Clock=TRUE \r\nREMEMBER-PLACE =  1\r\n",
         {.trueClock = true, .rememberPlace = true}},
        {"every no word",
         "[common]\non-top = no\ntrue-clock = false\nremember-place = off\n",
         {.onTop = false, .trueClock = false, .rememberPlace = false}},
        {"the last of a repeated key", "[quarble]\nzoom = 2\nzoom = 4\n", {.zoom = 4}},
        {"screenshot at the window's zoom",
         "[common]\nscreenshot-scale = window\n",
         {.screenshotScale = ScreenshotScale{}}},
        {"screenshot at the arcade's size",
         "[common]\nscreenshot-scale = Arcade\n",
         {.screenshotScale = ScreenshotScale{Kind::arcade, 4}}},
        {"screenshot at a fixed scale",
         "[quarble]\nscreenshot-scale = 16\n",
         {.screenshotScale = ScreenshotScale{Kind::fixed, 16}}},
        {"place", "[quarble]\nplace = -20 300\n", {.place = WindowPlace{-20, 300}}},
        {"place with a comma", "[quarble]\nplace = 5, 6\n", {.place = WindowPlace{5, 6}}},
        {"another program's place is checked, not taken", "[trovel]\nplace = 1 2\n", {}},
        {"a last line without its line end", "[common]\nzoom = 8", {.zoom = 8}},
        {"comments after values",
         "[quarble] \nzoom = 2  # as --zoom\non-top = yes;above\n",
         {.zoom = 2, .onTop = true}},
        {"a ROM folder, as written",
         "[quarble]\nroms = ~/My Roms/Quarble  # the arcade's\n",
         {.roms = "~/My Roms/Quarble"}},
        {"ROM folders of every kind",
         "[quarble]\nroms = /srv/roms\nroms = $XDG_DATA_HOME/q\n",
         {.roms = "$XDG_DATA_HOME/q"}},
        {"another program's ROM folder is checked, not taken", "[trovel]\nroms = ${HOME}\n", {}},
    };
    for (const GoodCase& test : cases) {
        SCOPED_TRACE(test.name);
        const SettingsParse parse = parseSettings(test.text, "quarble");
        EXPECT_TRUE(parse.ok()) << parse.problemLine << ": " << parse.problem;
        EXPECT_EQ(parse.settings, test.expected);
    }
}

struct BadCase {
    const char* text;
    int line;
    const char* problem;  // a part of what is said
};

TEST(Settings, ALineItCannotTakeMakesTheFileUnusableAndIsNamed) {
    const BadCase cases[] = {
        {"zoom = 2\n", 1, "before the first [section]"},
        {"[common]\nzoom\n", 2, "not a [section] and not key = value"},
        {"[common]\n[]\n", 2, "a section needs a name"},
        {"[common]\nzom = 2\n", 2, "unknown key 'zom'"},
        {"# a comment\n[common]\nzoom = 0\n", 3, "zoom needs a whole number from 1 to 8"},
        {"[common]\nzoom = 9\n", 2, "from 1 to 8"},
        {"[common]\nzoom = 2x\n", 2, "zoom needs"},
        {"[common]\nzoom =\n", 2, "zoom needs"},
        {"[common]\non-top = maybe\n", 2, "on-top needs yes or no"},
        {"[quarble]\nscreenshot-scale = 17\n", 2, "screenshot-scale needs"},
        {"[quarble]\nscreenshot-scale = big\n", 2, "screenshot-scale needs"},
        {"[quarble]\nplace = 10\n", 2, "place needs two whole numbers"},
        {"[quarble]\nplace = 10 y\n", 2, "place needs two whole numbers"},
        {"[quarble]\nplace = 99999999999 0\n", 2, "place needs"},
        {"[common]\nplace = 1 2\n", 2, "place belongs in a program's own section"},
        {"[common]\nroms = /roms\n", 2, "roms belongs in a program's own section"},
        {"[quarble]\nroms = roms/quarble\n", 2, "roms needs a folder: a full path"},
        {"[quarble]\nroms = ~someone/roms\n", 2, "roms needs a folder"},
        {"[quarble]\nroms = $XDG_DATA_HOMEX\n", 2, "roms needs a folder"},
        {"[quarble]\nroms =\n", 2, "roms needs a folder"},
        // A fault in another program's section spoils the file for every program.
        {"[quarble]\nzoom = 2\n[trovel]\nzoom = 12\n", 4, "zoom needs"},
    };
    for (const BadCase& test : cases) {
        SCOPED_TRACE(test.text);
        const SettingsParse parse = parseSettings(test.text, "quarble");
        EXPECT_FALSE(parse.ok());
        EXPECT_EQ(parse.problemLine, test.line);
        EXPECT_NE(parse.problem.find(test.problem), std::string::npos) << parse.problem;
        EXPECT_EQ(parse.settings, Settings{});
    }
}

// Both texts are whole files compared character by character, so a lost comment, blank line or
// line end fails the row.
struct EditCase {
    const char* name;
    const char* before;
    const char* after;
};

TEST(Settings, APlaceIsWrittenKeepingEveryOtherLine) {
    const EditCase cases[] = {
        {"no file yet", "", "[quarble]\nplace = 7 8\n"},
        {"the line replaced where it is",
         "# mine\n[quarble]\nplace = 1 2\nzoom = 3\n[trovel]\nplace = 5 5\n",
         "# mine\n[quarble]\nplace = 7 8\nzoom = 3\n[trovel]\nplace = 5 5\n"},
        {"added after the section's last setting, before a comment of the next",
         "[quarble]\nzoom = 3\n\n# the other one\n[trovel]\n",
         "[quarble]\nzoom = 3\nplace = 7 8\n\n# the other one\n[trovel]\n"},
        {"the section added, after a blank line", "[common]\nzoom = 2",
         "[common]\nzoom = 2\n\n[quarble]\nplace = 7 8\n"},
        {"another program's place left alone", "[trovel]\nplace = 1 1\n",
         "[trovel]\nplace = 1 1\n\n[quarble]\nplace = 7 8\n"},
        {"an empty section", "[Quarble]\n[trovel]\n", "[Quarble]\nplace = 7 8\n[trovel]\n"},
        // The parser takes the last of a key written twice: that one is replaced.
        {"a place written twice", "[quarble]\nplace = 1 1\nplace = 2 2\n",
         "[quarble]\nplace = 1 1\nplace = 7 8\n"},
        {"the section written twice",
         "[quarble]\nplace = 1 1\n[trovel]\nzoom = 2\n[quarble]\nPlace = 3 3\nzoom = 3\n",
         "[quarble]\nplace = 1 1\n[trovel]\nzoom = 2\n[quarble]\nplace = 7 8\nzoom = 3\n"},
        {"the section twice, the place in the first",
         "[quarble]\nplace = 1 1\n[trovel]\n[quarble]\nzoom = 3\n",
         "[quarble]\nplace = 7 8\n[trovel]\n[quarble]\nzoom = 3\n"},
    };
    for (const EditCase& test : cases) {
        SCOPED_TRACE(test.name);
        const std::string after = withSetting(test.before, "quarble", "place", "7 8");
        EXPECT_EQ(after, test.after);
        const SettingsParse parse = parseSettings(after, "quarble");
        ASSERT_TRUE(parse.ok()) << parse.problem;
        EXPECT_EQ(parse.settings.place, (WindowPlace{7, 8}));
    }
}

}  // namespace
}  // namespace zoop
