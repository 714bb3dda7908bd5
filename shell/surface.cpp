#include "shell/surface.h"

namespace zoop {

Surface::Surface(int width, int height)
    : surfaceWidth(width), surfaceHeight(height),
      pixels(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0) {}

uint32_t Surface::getPixel(int, int) const { return 0; }
void Surface::setPixel(int, int, uint32_t) {}
void Surface::fill(uint32_t) {}

void blit(Surface&, int, int, int, int, const Surface&, int, int, RasterOp) {}

}  // namespace zoop
