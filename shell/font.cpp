#include "shell/font.h"

namespace zoop {

int textWidth(std::string_view) { return 0; }
void drawText(Surface&, const Surface&, int, int, std::string_view) {}
void drawCentred(Surface&, const Surface&, int, int, std::string_view) {}

}  // namespace zoop
