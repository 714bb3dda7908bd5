// The art parsers on hostile text: a palette, a table of colour codes and a picture
// file, cut out of one input at 0x01 bytes, each read as sheetgen reads its art
// folder. An 'include' line names a file relative to a folder that holds nothing, so
// every input reads the same way. A parse either succeeds or names the line at fault.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "paint/art.h"
#include "paint/pattern.h"

namespace {

// The next part of text up to a 0x01 byte (or the end), taken off the front.
std::string_view nextPart(std::string_view& text) {
    const size_t cut = text.find('\x01');
    const std::string_view part = text.substr(0, cut);
    text = cut == std::string_view::npos ? std::string_view{} : text.substr(cut + 1);
    return part;
}

void checkPicturesUsable(const zoop::paint::ArtSet& art) {
    // Every picture read is whole: its grid has the size its header gave.
    for (const auto& [code, tile] : art.tiles) {
        if (tile.width() != zoop::paint::kTileSize || tile.height() != zoop::paint::kTileSize)
            __builtin_trap();
        (void)zoop::paint::flipped(tile, code & 3);
    }
    for (const auto& [code, sprite] : art.sprites) {
        if (sprite.width() != zoop::paint::kSpriteSize ||
            sprite.height() != zoop::paint::kSpriteSize)
            __builtin_trap();
        (void)zoop::paint::flipped(sprite, code & 3);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::string_view paletteText = nextPart(text);
    const std::string_view coloursText = nextPart(text);
    const std::string_view picturesText = text;

    zoop::paint::ArtSet art;
    std::string error;
    if (zoop::paint::parsePalette(paletteText, "palette.txt", art.palette, error)) {
        error.clear();
        if (!zoop::paint::parseColourCodes(coloursText, "colours.txt", art.palette, art.colourCodes,
                                           error) &&
            error.empty()) {
            __builtin_trap();  // a refusal always says why
        }
    } else if (error.empty()) {
        __builtin_trap();
    }
    error.clear();
    if (zoop::paint::parsePictures(picturesText, "/nonexistent-zoop-art/pictures.art", art,
                                   error)) {
        checkPicturesUsable(art);
    } else if (error.empty()) {
        __builtin_trap();
    }
    // The generated pictures for codes without art, at the sizes the sheets use.
    if (size > 0) {
        const int code = data[0];
        (void)zoop::paint::generatedPattern(code, 8, 8);
        (void)zoop::paint::generatedPattern(code, 16 * (1 + (size & 1)), 16);
    }
    return 0;
}
