#include "shell/host/bitmap_decode.h"

#include <SDL.h>

#include <cstdint>
#include <string>
#include <utility>

#include "raster/bitmap_file.h"

namespace zoop {

bool decodeBitmap(std::span<const uint8_t> bmpBytes, Surface& out, std::string& error) {
    out = Surface();
    // SDL_RWFromConstMem takes the length as an int.
    if (bmpBytes.empty() || bmpBytes.size() > static_cast<size_t>(INT32_MAX)) {
        error = bmpBytes.empty() ? "empty bitmap" : "bitmap too large";
        return false;
    }
    // Runs before SDL allocates pixels for whatever size the header claims.
    if (std::string problem = bitmapSizeProblem(bmpBytes); !problem.empty()) {
        error = std::move(problem);
        return false;
    }
    SDL_RWops* stream = SDL_RWFromConstMem(bmpBytes.data(), static_cast<int>(bmpBytes.size()));
    if (!stream) {
        error = SDL_GetError();
        return false;
    }
    // The 1 makes SDL close the stream, even when loading fails.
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
        // Rows are found by pitch, in bytes, since SDL may pad them beyond the width.
        const auto* source = reinterpret_cast<const uint32_t*>(pixels + y * converted->pitch);
        uint32_t* target = surface.row(y);
        // Clears the unused top byte, which Surface pixels keep at zero.
        for (int x = 0; x < converted->w; ++x) target[x] = source[x] & 0x00FFFFFF;
    }
    if (SDL_MUSTLOCK(converted)) SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);
    out = std::move(surface);
    return true;
}

}  // namespace zoop
