// Reading art files: a picture of several sprites splits into its codes, and each
// fault is reported with its file and line.
#include "paint/art.h"

#include <gtest/gtest.h>

#include "tests/support/grid_text.h"
#include "tests/support/scratch_folder.h"

namespace zoop::paint {
namespace {

// Feeds small texts to the picture, palette and colour code parsers and compares either the parsed
// values or a part of the error message. Only the include test needs files on disk; elsewhere the
// file name passed in is just a label for messages. rowsText ends each row with a newline, so the
// line number a fault must report follows from the number of rows before it.
std::string rowsText(int n, const std::string& row) {
    std::string text;
    for (int i = 0; i < n; ++i) text += row + "\n";
    return text;
}

TEST(ArtFiles, APictureOfSpritesSplitsIntoItsCodes) {
    std::string text = "sprite 0x10 2x2   # a 32 x 32 picture\n";
    for (int y = 0; y < 32; ++y) {
        std::string row;
        // Each pixel holds the number of its 16 x 16 quarter, counted row by row: x = 20, y = 5
        // gives 0 * 2 + 1 = '1', the top right. Codes 0x10 to 0x13 must come out in that order,
        // each in one pen.
        for (int x = 0; x < 32; ++x) row += static_cast<char>('0' + (y / 16) * 2 + x / 16);
        text += row + "\n";
    }
    text += "tile 0x20 blank\n";
    ArtSet art;
    std::string error;
    ASSERT_TRUE(parsePictures(text, "a.art", art, error)) << error;
    ASSERT_EQ(art.sprites.size(), 4u);
    for (int quarter = 0; quarter < 4; ++quarter) {
        EXPECT_EQ(art.sprites.at(0x10 + quarter), PenGrid(16, 16, static_cast<uint8_t>(quarter)));
    }
    EXPECT_EQ(art.tiles.at(0x20), PenGrid(8, 8));
}

TEST(ArtFiles, FaultsNameFileAndLine) {
    struct Case {
        std::string text;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"tile 0x30\n" + rowsText(7, "........") + "......x.\n", "a.art:9: 'x' is not a pen"},
        {"tile 0x30\n" + rowsText(3, "........") + ".......\n", "a.art:5: expected a row of 8"},
        {"tile 0x30\n" + rowsText(5, "........"), "tile 0x30 ends after 5 of its 8 rows"},
        {"# pictures\nglyph 1\n",
         "a.art:2: expected 'tile <code>', 'sprite <code>' or 'icon <size>', not 'glyph'"},
        {"tile 7 blank\ntile 7 blank\n", "a.art:2: tile 7 is drawn twice"},
        {"sprite 1 3y2\n", "a.art:1: expected 'blank' or <across>x<down>"},
    };
    for (const Case& c : cases) {
        ArtSet art;
        std::string error;
        EXPECT_FALSE(parsePictures(c.text, "a.art", art, error)) << c.message;
        // A substring is enough, so wording around the expected part may change without breaking
        // the test.
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

// Art several boards share lives in one file that each board's own art includes, named
// relative to the including file's folder.
TEST(ArtFiles, AnIncludeLineAddsTheNamedFilesPictures) {
    testing::ScratchFolder folder;
    std::filesystem::create_directories("common/art");
    std::filesystem::create_directories("board/art");
    folder.writeFile("common/art/text.art", "tile 0x41\n" + rowsText(8, "1......."));
    folder.writeFile("common/art/nested.art", "include text.art\n");
    // This file is never written: its text is passed in memory, and the path serves to resolve
    // includes and to label errors. Its folder does exist, so that ../../ can be followed from it.
    const std::string including = (folder.path() / "board/art/text.art").string();

    ArtSet art;
    std::string error;
    ASSERT_TRUE(parsePictures("include ../../common/art/text.art\ntile 0x20 blank\n", including,
                              art, error))
        << error;
    // One tile comes from the included file and one from the line after the include, so parsing
    // goes on in the including text.
    EXPECT_EQ(art.tiles.size(), 2u);
    EXPECT_EQ(art.tiles.at(0x41).at(0, 7), 1);

    struct Case {
        std::string text;
        std::string message;
    };
    // nested.art names a file that exists and parses, which leaves the second level of inclusion
    // as its only fault. The last case shows that a code counts as drawn twice across files too;
    // 0x41 is reported there in decimal.
    const std::vector<Case> cases = {
        {"include ../../common/art/none.art\n", "none.art: cannot be opened"},
        {"include ../../common/art\n", "art: not a regular file"},
        {"include ../../common/art/nested.art\n",
         "nested.art:1: an included file includes no other"},
        {"include\n", "text.art:1: expected 'include <file>'"},
        {"tile 0x41 blank\ninclude ../../common/art/text.art\n", "tile 65 is drawn twice"},
    };
    for (const Case& c : cases) {
        // A fresh set for each case: a tile 0x41 left from an earlier one would itself be reported
        // as drawn twice.
        ArtSet faulty;
        EXPECT_FALSE(parsePictures(c.text, including, faulty, error)) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

TEST(ArtFiles, PaletteAndColourCodes) {
    std::vector<Rgb> palette;
    std::string error;
    ASSERT_TRUE(parsePalette("0 0 0 0 # black\n1 0x10 20 30\n", "p.txt", palette, error)) << error;
    EXPECT_EQ(palette, (std::vector<Rgb>{{0, 0, 0}, {16, 20, 30}}));

    std::vector<ColourCode> codes;
    // The palette must be parsed first, as the pens are indices into it. The leading number of a
    // line is its position and is not stored: "0 0 1" becomes {0, 1}.
    ASSERT_TRUE(parseColourCodes("0 0 1\n1 0 0\n", "c.txt", palette, codes, error)) << error;
    EXPECT_EQ(codes, (std::vector<ColourCode>{{0, 1}, {0, 0}}));

    struct Case {
        bool colourCodes;
        std::string text;
        std::string message;
    };
    for (const Case& c : std::vector<Case>{
             {false, "0 0 0 0\n2 1 1 1\n", "p.txt:2: expected colour 1 next"},
             {false, "0 0 0 256\n", "p.txt:1: '256' is not a number from 0 to 255"},
             {false, "0 0 0\n", "p.txt:1: expected <index> <red> <green> <blue>"},
             {true, "0 1 0\n", "c.txt:1: pen 0 must be black"},
             {true, "0 0 1\n1 0 1 1\n", "c.txt:2: expected 2 pens, as on the first line"},
             {true, "0 0 2\n", "c.txt:1: palette index 2 beyond the 2 colours"},
         }) {
        // Palette cases parse into their own vector, because the colour code cases need the two
        // colours read above: index 1 is not black, and index 2 is the first one out of range.
        std::vector<Rgb> p;
        const bool ok = c.colourCodes ? parseColourCodes(c.text, "c.txt", palette, codes, error)
                                      : parsePalette(c.text, "p.txt", p, error);
        EXPECT_FALSE(ok) << c.message;
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace zoop::paint
