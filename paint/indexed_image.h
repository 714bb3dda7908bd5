// IndexedImage — a sheet as palette indices plus its palette, the form every bitmap
// takes before it is written out.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zoop::paint {

struct Rgb {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    bool operator==(const Rgb&) const = default;
};

struct IndexedImage {
    IndexedImage() = default;
    IndexedImage(int w, int h, std::vector<Rgb> colours)
        : width(w),
          height(h),
          pixels(static_cast<size_t>(w) * static_cast<size_t>(h), 0),
          palette(std::move(colours)) {}

    uint8_t at(int x, int y) const { return pixels[index(x, y)]; }
    void set(int x, int y, uint8_t colour) { pixels[index(x, y)] = colour; }
    Rgb colourAt(int x, int y) const { return palette[at(x, y)]; }

    int width = 0;
    int height = 0;
    std::vector<uint8_t> pixels;  // row 0 at the top
    std::vector<Rgb> palette;

private:
    size_t index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x);
    }
};

}  // namespace zoop::paint
