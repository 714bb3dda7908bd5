#include "shell/probe_sheet.h"

namespace zoop {

Surface makeProbeSheet(int, int width, int height) { return Surface(width, height); }
bool decodeProbePixel(uint32_t, int, int&, int&) { return false; }

}  // namespace zoop
