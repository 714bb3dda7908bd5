// user-dirs.dirs as xdg-user-dir reads it: $HOME at the start, backslash escapes, the
// last plain line; lines whose meaning the shell would make otherwise are passed over.
#include "shell/user_dirs.h"

#include <gtest/gtest.h>

#include <string>

namespace zoop {
namespace {

TEST(UserDirs, ThePicturesFolderAsTheShellReadsIt) {
    const struct {
        const char* text;
        const char* folder;
    } cases[] = {
        {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/me/Pictures"},
        {"XDG_PICTURES_DIR=\"${HOME}/Bilder\"", "/home/me/Bilder"},
        {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/me"},
        {"  XDG_PICTURES_DIR=\"/data/pics\"  # mine\r\n", "/data/pics"},
        {"XDG_PICTURES_DIR=\"/data/My \\\"Pics\\\" \\$1 \\`x\\` a\\\\b c\\d\"\n",
         "/data/My \"Pics\" $1 `x` a\\b c\\d"},
        {"# XDG_PICTURES_DIR=\"/old\"\nXDG_DESKTOP_DIR=\"/desk\"\nXDG_PICTURES_DIR=\"/new\"\n",
         "/new"},
        // The last line that can be taken wins; the others are passed over.
        {"XDG_PICTURES_DIR=\"/kept\"\nXDG_PICTURES_DIR=\"$HOMEX/x\"\n", "/kept"},
        {"XDG_PICTURES_DIR=\"/kept\"\nXDG_PICTURES_DIR=\"$HOME/$USER\"\n", "/kept"},
        {"XDG_PICTURES_DIR=\"/kept\"\nXDG_PICTURES_DIR=\"Pictures\"\n", "/kept"},
        {"XDG_PICTURES_DIR=\"/kept\"\nXDG_PICTURES_DIR=\"/a\"b\n", "/kept"},
        {"XDG_PICTURES_DIR=\"/kept\"\nXDG_PICTURES_DIR=\"/no end\n", "/kept"},
        {"XDG_PICTURES_DIR=\"/kept\"\nXDG_PICTURES_DIR = \"/spaced\"\n", "/kept"},
        {"XDG_PICTURES_DIRS=\"/other\"\n", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(userDirOf(c.text, "PICTURES", "/home/me"), c.folder);
    }
}

}  // namespace
}  // namespace zoop
