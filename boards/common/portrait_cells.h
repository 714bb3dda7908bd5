// Where each cell of a 32 x 32 video RAM lies on the 28 x 36 portrait screen of the
// boards that store their playfield turned a quarter (Zoop Quarble and Zoop Trovel).
//
//     const PortraitCell& cell = kPortraitCells[offset];   // screen column x, row y
//     dirtyList.drawAndEmpty([](int o) { return kPortraitCells[o].visible; }, drawCell);
//
// Video row r = offset / 32 runs down screen column 29 - r, its column c at screen row
// c + 2: the playfield, rows 2 to 29. Rows 30 and 31 are the top two screen rows and
// rows 0 and 1 the bottom two, each read from screen column 29 at the left to column 2
// at the right. The 16 corner offsets (those rows, columns 0, 1, 30 and 31) have no
// place of their own and land on the top-right cell.
#pragma once

#include <array>
#include <cstddef>

namespace zoop {

struct PortraitCell {
    int x;         // screen column, 0 at the left .. 27
    int y;         // screen row, 0 at the top .. 35
    bool visible;  // false for the 16 corner offsets, which share the top-right cell
};

inline constexpr int kPortraitColumns = 28;
inline constexpr int kPortraitRows = 36;

constexpr PortraitCell portraitCell(int offset) {
    const int r = offset / 32;
    const int c = offset % 32;
    const bool edgeColumn = c < 2 || c > 29;
    if (r >= 2 && r <= 29) return {29 - r, c + 2, true};  // playfield
    if (edgeColumn) return {kPortraitColumns - 1, 0, false};
    if (r <= 1) return {29 - c, r + 34, true};  // bottom two rows
    return {29 - c, r - 30, true};              // top two rows
}

inline constexpr std::array<PortraitCell, 1024> kPortraitCells = [] {
    std::array<PortraitCell, 1024> table{};
    for (int offset = 0; offset < 1024; ++offset) {
        table[static_cast<std::size_t>(offset)] = portraitCell(offset);
    }
    return table;
}();

}  // namespace zoop
