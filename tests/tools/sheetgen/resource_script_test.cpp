// A Windows build's resource script: string 1 reads back unchanged from the script's
// literal, and every bitmap and the icon are named.
#include "tools/sheetgen/resource_script.h"

#include <gtest/gtest.h>

#include "machine/arcade_machine.h"

namespace zoop::sheetgen {
namespace {

TEST(ResourceScript, StringLiteralsEscapeWhatTheResourceCompilerWouldMisread) {
    EXPECT_EQ(rcStringLiteral("say \"hi\"\\\n\n"), R"("say ""hi""\\\n\n")");
    EXPECT_EQ(rcStringLiteral("\x01\xE9"), R"("\001\351")");
}

TEST(ResourceScript, NamesStringOneEveryBitmapAndTheIcon) {
    const std::string script = resourceScript(
        missingRomMessage("Zoop Quarble"),
        {{101, "/b/sheets/quarble/101.bmp"}, {102, "/b/sheets/quarble/102.bmp"}}, "/b/quarble.ico");
    EXPECT_NE(script.find("STRINGTABLE\nBEGIN\n    1 \"One or more of the ROM files could not be "
                          "found/loaded.\\n\\nZoop Quarble is an EMULATOR"),
              std::string::npos)
        << script;
    EXPECT_NE(script.find("\n101 BITMAP \"/b/sheets/quarble/101.bmp\"\n"), std::string::npos);
    EXPECT_NE(script.find("\n102 BITMAP \"/b/sheets/quarble/102.bmp\"\n"), std::string::npos);
    EXPECT_NE(script.find("\n1 ICON \"/b/quarble.ico\"\n"), std::string::npos);
}

}  // namespace
}  // namespace zoop::sheetgen
