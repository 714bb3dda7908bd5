/*
 * Keeps a fixed list of program styles and paints a style's font strip from the shared glyph
 * table. A caller finds a style by program name and passes it to the painter, which returns an
 * indexed image with black at index 0 and the lit colours from index 1 on. The list is built on
 * first use and stays in place, so the pointers a search returns remain valid.
 */
#include "tools/sheetgen/font_strip.h"

#include "shell/glyphs.h"

namespace zoop::sheetgen {

const std::vector<ProgramStyle>& allPrograms() {
    static const std::vector<ProgramStyle> programs = {
        {"Zoop Quarble", {{255, 255, 255}}, {4, Compression::none}},
        {"Zoop Trovel", {{5, 255, 240}}, {8, Compression::rle}},
        {"Zoop Hobarth", {{189, 3, 3}}, {24, Compression::none}},
        {"Zoop Pellorin", {{148, 141, 245}}, {8, Compression::none}},
        {"Zoop Juxlow", {{0, 255, 0}, {255, 255, 0}}, {4, Compression::rle}},
    };
    return programs;
}

const ProgramStyle* findProgram(std::string_view name) {
    for (const ProgramStyle& program : allPrograms()) {
        if (program.name == name) return &program;
    }
    return nullptr;
}

IndexedImage makeFontStrip(const ProgramStyle& style) {
    std::vector<Rgb> palette{{0, 0, 0}};
    palette.insert(palette.end(), style.litColours.begin(), style.litColours.end());
    // Used as a divisor below, so a style needs at least one lit colour. With two, a pixel whose
    // left + x + y is 5 gets 1 + 5 % 2 = 2, the second colour.
    const int mix = static_cast<int>(style.litColours.size());
    IndexedImage strip(kFontStripWidth, kFontStripHeight, palette);
    for (int i = 0; i < kGlyphCount; ++i) {
        const Glyph& glyph = glyphTable[static_cast<size_t>(i)];
        const int left = glyphStartX(i);
        for (int y = 0; y < kGlyphHeight; ++y) {
            for (int x = 0; x < glyph.width; ++x) {
                if (glyph.rows[static_cast<size_t>(y)][static_cast<size_t>(x)] != '#') continue;
                // Several colours alternate like a checkerboard across the strip.
                const int colour = 1 + (left + x + y) % mix;
                strip.set(left + x, y, static_cast<uint8_t>(colour));
            }
        }
    }
    return strip;
}

}  // namespace zoop::sheetgen
