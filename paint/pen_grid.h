// PenGrid — a picture as a grid of pens (0 = background, 1.. = the pens of a colour
// code), the form every tile and sprite takes between the art files and a sheet.
// The variants a sheet needs (mirror images, half a turn) are new grids.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace zoop::paint {

class PenGrid {
public:
    PenGrid() = default;
    PenGrid(int width, int height, uint8_t pen = 0);

    int width() const { return gridWidth; }
    int height() const { return gridHeight; }

    uint8_t at(int x, int y) const { return pens[index(x, y)]; }
    void set(int x, int y, uint8_t pen) { pens[index(x, y)] = pen; }

    // The w x h part whose top-left corner is at (x, y); it must lie inside.
    PenGrid crop(int x, int y, int w, int h) const;

    bool operator==(const PenGrid&) const = default;

private:
    size_t index(int x, int y) const {
        return static_cast<size_t>(y) * static_cast<size_t>(gridWidth) + static_cast<size_t>(x);
    }

    int gridWidth = 0;
    int gridHeight = 0;
    std::vector<uint8_t> pens;
};

PenGrid mirroredLeftRight(const PenGrid& grid);
PenGrid mirroredTopBottom(const PenGrid& grid);
// Mirrored both ways, which is the same as turned half a turn.
PenGrid turnedHalf(const PenGrid& grid);

// The picture for a sprite's two flip bits as seen in the window: bit 0 mirrors top
// to bottom, bit 1 left to right.
PenGrid flipped(const PenGrid& grid, int flipBits);

}  // namespace zoop::paint
