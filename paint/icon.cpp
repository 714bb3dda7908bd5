/*
 * Loads an icon folder into an IconArt and scales its pictures to a requested size. loadIconDir
 * parses the palette, then the picture files, and checks the pens before handing the pictures
 * over; renderIcon relies on that check. Both return false with a message in error at the first
 * problem.
 */
#include "paint/icon.h"

#include "paint/art.h"

namespace zoop::paint {

bool loadIconDir(const std::filesystem::path& dir, IconArt& art, std::string& error) {
    // Clears an earlier load. art.drawn is filled only at the very end, so after a failure it is
    // empty, though the palette may already be read.
    art = IconArt{};
    std::string text;
    const std::filesystem::path palettePath = dir / "palette.txt";
    if (!readArtFile(palettePath, text, error) ||
        !parsePalette(text, palettePath.string(), art.palette, error)) {
        return false;
    }
    std::vector<std::filesystem::path> pictureFiles;
    if (!artFilesIn(dir, pictureFiles, error)) return false;
    ArtSet pictures;
    for (const std::filesystem::path& path : pictureFiles) {
        if (!readArtFile(path, text, error) ||
            !parsePictures(text, path.string(), pictures, error)) {
            return false;
        }
    }
    if (!pictures.tiles.empty() || !pictures.sprites.empty()) {
        error = dir.string() + ": an icon folder holds icons only, no tiles or sprites";
        return false;
    }
    if (pictures.icons.empty()) {
        error = dir.string() + ": no icon drawn";
        return false;
    }
    for (const auto& [size, grid] : pictures.icons) {
        for (int y = 0; y < grid.height(); ++y) {
            for (int x = 0; x < grid.width(); ++x) {
                // A palette of 4 colours allows pens 0 to 3. renderIcon indexes the palette
                // without a test of its own.
                if (grid.at(x, y) >= art.palette.size()) {
                    error = dir.string() + ": icon " + std::to_string(size) + " uses pen " +
                            std::to_string(grid.at(x, y)) + " at (" + std::to_string(x) + ", " +
                            std::to_string(y) + "), beyond the " +
                            std::to_string(art.palette.size()) + " colours of palette.txt";
                    return false;
                }
            }
        }
    }
    art.drawn = std::move(pictures.icons);
    return true;
}

bool renderIcon(const IconArt& art, int size, IconImage& icon, std::string& error) {
    // The largest drawn picture whose side divides size (the exact one first).
    const PenGrid* source = nullptr;
    // The map runs from small to large sides, so the last match is the largest. With 16 and 32
    // drawn, size 48 skips 32 (remainder 16) and keeps 16.
    for (const auto& [side, grid] : art.drawn) {
        if (side <= size && size % side == 0) source = &grid;
    }
    if (!source) {
        error = "no icon drawn for " + std::to_string(size) +
                " pixels nor for a whole part of it (drawn:";
        for (const auto& entry : art.drawn) {
            error += ' ';
            error += std::to_string(entry.first);
        }
        error += ')';
        return false;
    }
    // The division is exact by the choice above: 48 / 16 = 3, so columns 0 to 2 all read source
    // column 0.
    const int factor = size / source->width();
    icon.size = size;
    icon.pixels.assign(static_cast<size_t>(size) * static_cast<size_t>(size), 0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const uint8_t pen = source->at(x / factor, y / factor);
            // Leaves the pixel at the 0 set by assign, so its alpha is 0 as well.
            if (pen == 0) continue;
            const Rgb colour = art.palette[pen];
            icon.pixels[static_cast<size_t>(y * size + x)] = 0xFF000000u |
                                                             (uint32_t{colour.r} << 16) |
                                                             (uint32_t{colour.g} << 8) | colour.b;
        }
    }
    return true;
}

}  // namespace zoop::paint
