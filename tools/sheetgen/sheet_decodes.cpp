/*
 * Decodes the bytes into a temporary Surface, then compares its dimensions with the expected ones.
 */
#include "tools/sheetgen/sheet_decodes.h"

#include "shell/host/bitmap_decode.h"

namespace zoop::sheetgen {

// error is written only on failure; on true it keeps its earlier text.
bool decodesWhole(std::span<const uint8_t> bytes, int width, int height, std::string& error) {
    Surface decoded;
    std::string why;
    if (!decodeBitmap(bytes, decoded, why)) {
        error = "does not decode (" + why + ")";
        return false;
    }
    // One differing side is enough: 512 x 32 fails against 512 x 64.
    if (decoded.width() != width || decoded.height() != height) {
        error = "decodes as " + std::to_string(decoded.width()) + " x " +
                std::to_string(decoded.height());
        return false;
    }
    return true;
}

}  // namespace zoop::sheetgen
