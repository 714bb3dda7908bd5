/*
 * Finds the picture for a code and writes it into a sheet as palette indices, in colours or as a
 * two-valued mask. The painting functions set pixels without clipping, so the whole picture must
 * lie inside the sheet. checkArtFits compares the art with a layout's limits and reports the first
 * mismatch it meets.
 */
#include "paint/sheet_painter.h"

#include "paint/pattern.h"

namespace zoop::paint {

PenGrid tilePicture(const ArtSet& art, int code) {
    const auto found = art.tiles.find(code);
    return found != art.tiles.end() ? found->second : generatedPattern(code, kTileSize, kTileSize);
}

PenGrid spritePicture(const ArtSet& art, int code) {
    const auto found = art.sprites.find(code);
    return found != art.sprites.end() ? found->second
                                      : generatedPattern(code, kSpriteSize, kSpriteSize);
}

void paintCell(IndexedImage& sheet, int left, int top, const PenGrid& picture,
               const ColourCode& colour, int ground) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const uint8_t pen = picture.at(x, y);
            // A ground of 0 is a real index, so only negative values turn it off. With ground 5,
            // pen 0 gives 5 while pen 2 still gives colour[2].
            const uint8_t index = (pen == 0 && ground >= 0) ? static_cast<uint8_t>(ground)
                                                            : colour[pen];
            sheet.set(left + x, top + y, index);
        }
    }
}

void paintMask(IndexedImage& sheet, int left, int top, const PenGrid& picture, uint8_t clear,
               uint8_t lit) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // Differences between lit pens are lost here: pens 1 and 3 both give lit.
            sheet.set(left + x, top + y, picture.at(x, y) == 0 ? clear : lit);
        }
    }
}

bool checkArtFits(const ArtSet& art, int maxColours, int colourCodes, int pens, int tileCodes,
                  int spriteCodes, std::string& error) {
    if (static_cast<int>(art.palette.size()) > maxColours) {
        error = "the palette has " + std::to_string(art.palette.size()) +
                " colours; this layout holds at most " + std::to_string(maxColours);
        return false;
    }
    // Spare colour codes are accepted, whereas the pens per code below must match exactly.
    if (static_cast<int>(art.colourCodes.size()) < colourCodes) {
        error = "the art defines " + std::to_string(art.colourCodes.size()) +
                " colour codes; this layout needs " + std::to_string(colourCodes);
        return false;
    }
    if (art.pensPerCode() != pens) {
        error = "colour codes have " + std::to_string(art.pensPerCode()) +
                " pens; this layout needs " + std::to_string(pens);
        return false;
    }
    // Keys are sorted, so the last one is the highest code and one test covers all tiles. With 256
    // tile codes, 255 passes and 256 fails.
    if (!art.tiles.empty() && art.tiles.rbegin()->first >= tileCodes) {
        error = "tile " + std::to_string(art.tiles.rbegin()->first) + " is beyond the " +
                std::to_string(tileCodes) + " tile codes of this layout";
        return false;
    }
    if (!art.sprites.empty() && art.sprites.rbegin()->first >= spriteCodes) {
        error = "sprite " + std::to_string(art.sprites.rbegin()->first) + " is beyond the " +
                std::to_string(spriteCodes) + " sprite codes of this layout";
        return false;
    }
    return true;
}

}  // namespace zoop::paint
