// Pen grids written as text rows in tests: '.' is pen 0, '1'..'9' pens 1 to 9.
#pragma once

#include <string>
#include <vector>

#include "paint/pen_grid.h"

namespace zoop::paint {

// The first row sets the width, so there must be at least one row and no later row may be shorter.
// Rows ".1" and "2." give a 2 x 2 grid with pen 1 at (1, 0).
inline PenGrid gridFromRows(const std::vector<std::string>& rows) {
    PenGrid grid(static_cast<int>(rows.front().size()), static_cast<int>(rows.size()));
    for (int y = 0; y < grid.height(); ++y) {
        for (int x = 0; x < grid.width(); ++x) {
            const char c = rows[static_cast<size_t>(y)][static_cast<size_t>(x)];
            grid.set(x, y, static_cast<uint8_t>(c == '.' ? 0 : c - '0'));
        }
    }
    return grid;
}

// The reverse of gridFromRows for pens 0 to 9, so a failed comparison prints readable rows.
inline std::vector<std::string> rowsOf(const PenGrid& grid) {
    std::vector<std::string> rows;
    for (int y = 0; y < grid.height(); ++y) {
        std::string row;
        for (int x = 0; x < grid.width(); ++x) {
            row += grid.at(x, y) == 0 ? '.' : static_cast<char>('0' + grid.at(x, y));
        }
        rows.push_back(row);
    }
    return rows;
}

}  // namespace zoop::paint
