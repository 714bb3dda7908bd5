#include "paint/font_strip.h"

#include "raster/glyphs.h"

namespace zoop::paint {

ProgramStyle programStyle(std::string_view programName, const FontStripStyle& fontStrip) {
    std::vector<Rgb> colours;
    for (const uint32_t colour : fontStrip.litColours) {
        colours.push_back({static_cast<uint8_t>(colour >> 16), static_cast<uint8_t>(colour >> 8),
                           static_cast<uint8_t>(colour)});
    }
    const Compression compression = fontStrip.runLengthEncoded ? Compression::rle
                                                               : Compression::none;
    return {programName, colours, {fontStrip.bitsPerPixel, compression}};
}

IndexedImage makeFontStrip(const ProgramStyle& style) {
    std::vector<Rgb> palette{{0, 0, 0}};
    palette.insert(palette.end(), style.litColours.begin(), style.litColours.end());
    // At least one lit colour is required, since the pixel loop takes a remainder by mix. With two
    // colours, left + x + y = 7 picks index 2.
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

}  // namespace zoop::paint
