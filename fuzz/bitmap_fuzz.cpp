// Arbitrary bytes as a bitmap file: into the decoders the programs use for their font
// strip and sheets (the desktop hosts' and the web host's own), and into sheetgen's check of a
// builder's own sheet (its headers, then whether it decodes whole). Each either decodes or refuses
// with a reason; a refusal leaves the surface empty.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>

#include "paint/bmp_info.h"
#include "raster/bitmap_file.h"
#include "shell/host/bitmap_decode.h"
#include "shell/host/web/bitmap_reader.h"
#include "tools/sheetgen/sheet_decodes.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);

    zoop::Surface surface;
    std::string error;
    if (zoop::decodeBitmap(bytes, surface, error)) {
        // A decoded picture is one the headers' checks let through.
        if (!zoop::bitmapSizeProblem(bytes).empty() || surface.width() > zoop::kMaxBitmapSide ||
            surface.height() > zoop::kMaxBitmapSide ||
            int64_t{surface.width()} * surface.height() > zoop::kMaxBitmapPixels) {
            std::fprintf(stderr, "decodeBitmap decoded a picture its header checks refuse\n");
            std::abort();
        }
        // Every pixel of a decoded picture can be read.
        uint32_t sum = 0;
        for (int y = 0; y < surface.height(); ++y)
            for (int x = 0; x < surface.width(); ++x) sum += surface.getPixel(x, y);
        (void)sum;
    } else if (error.empty() || !surface.empty()) {
        std::fprintf(stderr, "decodeBitmap refused without a reason or left a picture\n");
        std::abort();
    }

    zoop::Surface own;
    std::string ownError;
    if (zoop::readBitmap(bytes, own, ownError)) {
        uint32_t sum = 0;
        for (int y = 0; y < own.height(); ++y)
            for (int x = 0; x < own.width(); ++x) sum += own.getPixel(x, y);
        (void)sum;
    } else if (ownError.empty() || !own.empty()) {
        std::fprintf(stderr, "readBitmap refused without a reason or left a picture\n");
        std::abort();
    }

    zoop::paint::BmpInfo info;
    std::string infoError;
    if (!zoop::paint::readBmpInfo(bytes, info, infoError)) {
        if (infoError.empty()) {
            std::fprintf(stderr, "readBmpInfo refused without a reason\n");
            std::abort();
        }
        return 0;
    }
    // sheetgen's check of a builder's own sheet, for a sheet of the size it claims.
    std::string decodeError;
    if (!zoop::sheetgen::decodesWhole(bytes, info.width, info.height, decodeError) &&
        decodeError.empty()) {
        std::fprintf(stderr, "decodesWhole refused without a reason\n");
        std::abort();
    }
    return 0;
}
