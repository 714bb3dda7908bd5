#include "raster/display.h"

namespace zoop {

void Display::paceFrame() {
    // Only this thread writes presentSurface, so it reads it here without the lock.
    const PictureArea changed = presentChange.update(presentSurface);
    if (!changed.empty()) {
        std::lock_guard held(presentLock);
        markUnpainted(changed);
    }
    if (pacer) pacer->paceFrame(!changed.empty());
}

}  // namespace zoop
