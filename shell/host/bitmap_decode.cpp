#include "shell/host/bitmap_decode.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <utility>

namespace zoop {

namespace {

// Far above any sheet or font strip, and small enough that a picture of this size is
// a few tens of megabytes: a header that claims more is refused before the reader
// allocates for it.
constexpr int64_t kMaxBitmapSide = 16384;
constexpr int64_t kMaxBitmapPixels = int64_t{1} << 24;

uint32_t little16(std::span<const uint8_t> b, size_t at) {
    return b[at] | uint32_t{b[at + 1]} << 8;
}
uint32_t little32(std::span<const uint8_t> b, size_t at) {
    return little16(b, at) | little16(b, at + 2) << 16;
}

// Why the bitmap's headers are refused (cut short, or of a size no picture has), or
// nothing.
std::string sizeProblem(std::span<const uint8_t> b) {
    constexpr size_t kFileHeader = 14, kOs2Header = 12, kInfoHeader = 40;
    if (b.size() < kFileHeader + 4) return "not a bitmap (headers cut short)";
    const bool os2 = little32(b, kFileHeader) == kOs2Header;
    if (b.size() < kFileHeader + (os2 ? kOs2Header : kInfoHeader)) {
        return "not a bitmap (headers cut short)";
    }
    int64_t width = 0, height = 0;
    if (os2) {  // the old OS/2 header, with 16-bit sizes
        width = little16(b, 18);
        height = little16(b, 20);
    } else {
        width = static_cast<int32_t>(little32(b, 18));
        height = static_cast<int32_t>(little32(b, 22));
        if (height < 0) height = -height;  // rows stored top to bottom
    }
    if (width <= 0 || height <= 0 || width > kMaxBitmapSide || height > kMaxBitmapSide ||
        width * height > kMaxBitmapPixels) {
        return "bitmap size " + std::to_string(width) + " x " + std::to_string(height) +
               " is not a picture's";
    }
    return "";
}

}  // namespace

bool decodeBitmap(std::span<const uint8_t> bmpBytes, Surface& out, std::string& error) {
    out = Surface();
    if (bmpBytes.empty() || bmpBytes.size() > static_cast<size_t>(INT32_MAX)) {
        error = bmpBytes.empty() ? "empty bitmap" : "bitmap too large";
        return false;
    }
    if (std::string problem = sizeProblem(bmpBytes); !problem.empty()) {
        error = std::move(problem);
        return false;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bmpBytes.data(), static_cast<int>(bmpBytes.size()));
    if (!stream) {
        error = SDL_GetError();
        return false;
    }
    SDL_Surface* loaded = SDL_LoadBMP_RW(stream, 1);
    if (!loaded) {
        error = std::string("not a readable bitmap: ") + SDL_GetError();
        return false;
    }
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_XRGB8888, 0);
    SDL_FreeSurface(loaded);
    if (!converted) {
        error = std::string("bitmap colours cannot be converted: ") + SDL_GetError();
        return false;
    }
    Surface surface(converted->w, converted->h);
    const bool locked = SDL_MUSTLOCK(converted) ? SDL_LockSurface(converted) == 0 : true;
    if (!locked) {
        SDL_FreeSurface(converted);
        error = "bitmap pixels cannot be read";
        return false;
    }
    const auto* pixels = static_cast<const uint8_t*>(converted->pixels);
    for (int y = 0; y < converted->h; ++y) {
        const auto* source = reinterpret_cast<const uint32_t*>(pixels + y * converted->pitch);
        uint32_t* target = surface.row(y);
        for (int x = 0; x < converted->w; ++x) target[x] = source[x] & 0x00FFFFFF;
    }
    if (SDL_MUSTLOCK(converted)) SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    out = std::move(surface);
    return true;
}

}  // namespace zoop
