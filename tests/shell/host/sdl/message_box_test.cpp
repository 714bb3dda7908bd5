// The SDL host's message box apart from SDL: the text broken into lines that fit a
// small screen, and the desktop's dialog programs tried in turn, each run directly with
// its argument vector. Stand-in dialog programs on PATH record what they were given.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "machine/arcade_machine.h"
#include "shell/host/sdl/message_box.h"

namespace zoop {
namespace {

namespace fs = std::filesystem;

// Blank lines come back as empty strings, but a line break at the very end adds none: "a\n\nb\n"
// gives three lines.
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// Wrapping turns spaces into line breaks, so with both removed the wrapped and the original text
// must be equal if no other character was lost, added or moved.
std::string withoutSpaces(const std::string& text) {
    std::string out;
    for (char c : text) {
        if (c != ' ' && c != '\n') out += c;
    }
    return out;
}

TEST(WrapForBox, BreaksAtSpacesKeepsLineBreaksAndLongWords) {
    struct Case {
        const char* text;
        std::size_t columns;
        const char* expected;
    };
    // The width is inclusive: "exactly ten" has 11 characters and fits 11 columns. With 9 columns
    // "one two" takes 7 and " three" would make 13, so the line breaks there; "three four" would
    // be 10, so it breaks again. The space at a break disappears, and a word longer than the width
    // gets a line of its own, uncut.
    const Case cases[] = {
        {"short text", 20, "short text"},
        {"exactly ten", 11, "exactly ten"},
        {"one two three four", 9, "one two\nthree\nfour"},
        {"first\n\nsecond paragraph here", 10, "first\n\nsecond\nparagraph\nhere"},
        {"a wordlongerthanaline b", 6, "a\nwordlongerthanaline\nb"},
        {"keeps  double  spaces", 40, "keeps  double  spaces"},
        {"", 10, ""},
        {"trailing\n", 10, "trailing\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(wrapForBox(c.text, c.columns), c.expected) << c.text;
    }
}

TEST(WrapForBox, TheMissingRomTextFitsItsColumnsAndLosesNothing) {
    const std::string text = missingRomMessage("Zoop Quarble");
    const std::string shown = wrapForBox(text, kBoxColumns);
    std::size_t longest = 0;
    for (const std::string& line : linesOf(shown)) longest = std::max(longest, line.size());
    EXPECT_LE(longest, kBoxColumns);
    // More lines than before shows that the message really had lines too long for the box;
    // otherwise the check of the longest line would pass without any wrapping.
    EXPECT_GT(linesOf(shown).size(), linesOf(text).size());
    EXPECT_EQ(withoutSpaces(shown), withoutSpaces(text));
    EXPECT_NE(shown.find("\n\n"), std::string::npos) << "the paragraphs stay apart";
}

class DialogProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = fs::temp_directory_path() /
                 ("zoop-dialog-" + std::to_string(getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (const char* path = std::getenv("PATH")) savedPath = path;
        setenv("PATH", folder.c_str(), 1);  // only the stand-ins are found
    }
    void TearDown() override {
        setenv("PATH", savedPath.c_str(), 1);
        fs::remove_all(folder);
    }

    // A stand-in that records its arguments, one per NUL-ended field, and exits.
    void standIn(const std::string& name, int exitStatus) {
        const fs::path program = folder / name;
        // The shell's printf repeats its format for each argument, so every one ends in a NUL,
        // which cannot occur inside an argument; line breaks in the text therefore survive. The
        // script names /bin/sh by its full path and uses only built-in commands, so it works with
        // the replaced PATH.
        std::ofstream(program) << "#!/bin/sh\nprintf '%s\\0' \"$@\" > '" << recordOf(name).string()
                               << "'\nexit " << exitStatus << "\n";
        fs::permissions(program, fs::perms::owner_all);
    }
    fs::path recordOf(const std::string& name) const { return folder / (name + ".args"); }
    // A program that never ran has no record; the stream then fails to open and the result is an
    // empty list.
    std::vector<std::string> argumentsOf(const std::string& name) const {
        std::ifstream in(recordOf(name));
        std::vector<std::string> arguments;
        for (std::string field; std::getline(in, field, '\0');) arguments.push_back(field);
        return arguments;
    }

    fs::path folder;
    std::string savedPath;
};

TEST_F(DialogProgramTest, TheFirstProgramPresentShowsTheWholeTextLiterally) {
    standIn("zenity", 0);
    standIn("kdialog", 0);
    // Shell syntax in the text stays text: no shell is involved.
    const std::string text = "Line one $(touch '" + (folder / "ran").string() +
                             "')\n\n\"two\" `x` ;|&";
    EXPECT_TRUE(showWithDialogProgram("Error", text));
    // Comparing the whole vector shows that the text arrived as one argument, with its quotes,
    // line breaks and `$(` unchanged.
    EXPECT_EQ(argumentsOf("zenity"), (std::vector<std::string>{"--error", "--title=Error",
                                                               "--no-markup", "--text=" + text}));
    EXPECT_FALSE(fs::exists(recordOf("kdialog"))) << "only the first is run";
    EXPECT_FALSE(fs::exists(folder / "ran"));
}

TEST_F(DialogProgramTest, AMissingOrFailingProgramGivesWayToTheNext) {
    struct Case {
        const char* name;
        int zenityStatus;   // -1: no zenity
        int kdialogStatus;  // -1: no kdialog
        bool shown;
        const char* ranLast;  // the program whose box counted, or ""
    };
    // Exit status 1 from zenity still counts as a box that was shown, so the search ends there,
    // while 255 passes on to the next program. In the fourth case zenity gives 255 and kdialog 3,
    // so xmessage gets its turn.
    const Case cases[] = {
        {"kdialog when there is no zenity", -1, 0, true, "kdialog"},
        {"kdialog when zenity cannot show a box", 255, 0, true, "kdialog"},
        {"zenity closed by its window's close button", 1, 0, true, "zenity"},
        {"xmessage when neither shows one", 255, 3, true, "xmessage"},
        {"nothing shown when no program is there", -1, -1, false, ""},
    };
    for (const Case& c : cases) {
        for (const char* name : {"zenity", "kdialog", "xmessage"}) {
            // Programs and records of the previous case must go, or an old record would pass for a
            // run in this one. Removing a file that is not there is no error.
            fs::remove(folder / name);
            fs::remove(recordOf(name));
        }
        if (c.zenityStatus >= 0) standIn("zenity", c.zenityStatus);
        if (c.kdialogStatus >= 0) standIn("kdialog", c.kdialogStatus);
        // xmessage exists only in the case that expects it, so the last case really has no program
        // to find.
        if (std::string(c.ranLast) == "xmessage") standIn("xmessage", 0);
        EXPECT_EQ(showWithDialogProgram("Error", "text"), c.shown) << c.name;
        if (*c.ranLast) {
            EXPECT_TRUE(fs::exists(recordOf(c.ranLast))) << c.name;
        }
    }
    EXPECT_EQ(argumentsOf("kdialog").size(), 0u);  // the last case ran nothing
    standIn("kdialog", 0);
    fs::remove(folder / "zenity");
    EXPECT_TRUE(showWithDialogProgram("Error", "the text"));
    // kdialog takes the title as a separate argument and the text after --error, unlike zenity's
    // --title= and --text= forms, so each program needs its own vector.
    EXPECT_EQ(argumentsOf("kdialog"),
              (std::vector<std::string>{"--title", "Error", "--error", "the text"}));
}

}  // namespace
}  // namespace zoop
