// A Windows build's resource script and icon: string 1 reads back unchanged from the
// script's literal, every bitmap and the icon are named, and the icon is a valid
// 32 x 32 icon file showing the program's initial in its font colour.
#include "tools/sheetgen/resource_script.h"

#include <gtest/gtest.h>

#include "machine/arcade_machine.h"

namespace zoop::sheetgen {
namespace {

uint32_t little32(const std::vector<uint8_t>& bytes, size_t at) {
    return uint32_t{bytes[at]} | (uint32_t{bytes[at + 1]} << 8) | (uint32_t{bytes[at + 2]} << 16) |
           (uint32_t{bytes[at + 3]} << 24);
}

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

TEST(ResourceScript, TheIconShowsTheProgramsInitialInItsColour) {
    const paint::ProgramStyle style{
        "Zoop Quarble", {{255, 255, 255}}, {4, paint::Compression::none}};
    const std::vector<uint8_t> icon = programIcon(style);
    constexpr size_t kImageAt = 22;  // after the directory of one entry
    constexpr size_t kPixelsAt = kImageAt + 40;
    ASSERT_EQ(icon.size(), kPixelsAt + 32 * 32 * 4 + 32 * 4);
    EXPECT_EQ(little32(icon, 0), 0x00010000u);  // reserved, type 1 (icon)
    EXPECT_EQ(icon[6], 32);                     // width
    EXPECT_EQ(icon[7], 32);                     // height
    EXPECT_EQ(little32(icon, 18), kImageAt);
    EXPECT_EQ(little32(icon, kImageAt + 8), 64u);  // twice the height: colours and mask

    // 'Q' is 3 x 5 glyph pixels, each 5 x 5 icon pixels, centred: from (8, 3) to
    // (22, 27). Its top row is lit across, its second only at the sides. Rows are stored
    // bottom first.
    const auto pixel = [&](int x, int y) {
        return little32(icon, kPixelsAt + static_cast<size_t>(((31 - y) * 32 + x) * 4));
    };
    EXPECT_EQ(pixel(8, 3), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(22, 3), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(8, 27), 0xFFFFFFFFu);
    EXPECT_EQ(pixel(15, 10), 0xFF000000u);  // the inside of 'Q' is black
    EXPECT_EQ(pixel(7, 3), 0xFF000000u);    // left of the glyph
    EXPECT_EQ(pixel(23, 3), 0xFF000000u);   // right of it
    EXPECT_EQ(pixel(8, 28), 0xFF000000u);   // below it
}

}  // namespace
}  // namespace zoop::sheetgen
