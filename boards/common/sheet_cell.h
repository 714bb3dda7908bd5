#pragma once

namespace zoop {

// Where a cell lies in a sheet: its top-left corner. Each board's <name>_sheets.h
// gives the cell of every code and colour.
struct SheetCell {
    int x;
    int y;
    bool operator==(const SheetCell&) const = default;
};

}  // namespace zoop
