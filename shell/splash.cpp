#include "shell/splash.h"

#include <mutex>

#include "raster/font.h"

namespace zoop {

void drawSplashPicture(Display& display, const ProgramTable& program, std::string_view notice) {
    std::lock_guard held(display.presentLock);
    for (size_t i = 0; i < program.splashLines.size(); ++i) {
        const SplashLine& line = program.splashLines[i];
        const bool last = i + 1 == program.splashLines.size();
        drawCentred(display.presentSurface, display.fontSurface, program.windowWidth, line.y,
                    last && !notice.empty() ? notice : line.text);
    }
    for (const SplashPicture& picture : program.splashPictures) {
        blit(display.presentSurface, picture.destX, picture.destY, picture.width, picture.height,
             display.spriteSheet, picture.sourceX, picture.sourceY, RasterOp::srcCopy);
    }
    display.markUnpainted({0, 0, display.presentSurface.width(), display.presentSurface.height()});
}

void drawSplash(Display& display, const ProgramTable& program, Host& host,
                std::string_view notice) {
    drawSplashPicture(display, program, notice);
    host.invalidate();
    host.setTimer(kStartDelayMs);
}

}  // namespace zoop
