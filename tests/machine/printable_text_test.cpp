// Names from outside made printable: every control character escaped, all else kept.
#include "machine/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace zoop {
namespace {

TEST(PrintableText, ControlCharactersAreEscapedAndTheRestKept) {
    struct Case {
        std::string in, out;
    };
    for (const Case& c : {
             Case{"quarble.6E", "quarble.6E"},
             Case{"a\nb\rc\td", "a\\nb\\rc\\td"},
             Case{"\x1b[2K", "\\x1b[2K"},
             Case{std::string("a\0b", 3), "a\\x00b"},
             Case{"del\x7f", "del\\x7f"},
             Case{"csi\xc2\x9b", "csi\\xc2\\x9b"},            // U+009B, a C1 control in UTF-8
             Case{"\xc3\xa9t\xc3\xa9", "\xc3\xa9t\xc3\xa9"},  // "été" stays as it is
             Case{"C:\\roms\\set.zip", "C:\\roms\\set.zip"},
         }) {
        EXPECT_EQ(printableText(c.in), c.out) << c.in;
    }
}

}  // namespace
}  // namespace zoop
