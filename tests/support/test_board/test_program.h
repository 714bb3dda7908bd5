// The program table and resources of the test board's program, "Zoop Test": a
// 56 x 72 window with two frame surfaces like Zoop Quarble, bitmaps 101, 102, 103
// made at start from the glyph table and two small plain sheets.
#pragma once

#include "boards/program_table.h"
#include "boards/resources.h"

namespace zoop {

extern const ProgramTable testProgram;         // passes keys 37 to 53
extern const ProgramTable testProgramAllKeys;  // the same, passing every key 0 to 255
const ResourceTable& testResources();

// Sheet colours of the test resources.
inline constexpr uint32_t kTestBackgroundColour = 0x000080;  // the first sheet, all of it
inline constexpr uint32_t kTestMarkerColour = 0xFFFF00;  // the second sheet's 4 x 4 cell at (0, 0)
inline constexpr uint32_t kTestFontColour = 0xFFFFFF;

}  // namespace zoop
