#include "shell/splash.h"

#include <mutex>

#include "raster/font.h"

namespace zoop {

void drawSplashPicture(Display& display, const ProgramTable& program) {
    std::lock_guard held(display.presentLock);
    for (const SplashLine& line : program.splashLines) {
        drawCentred(display.presentSurface, display.fontSurface, program.windowWidth, line.y,
                    line.text);
    }
    for (const SplashPicture& picture : program.splashPictures) {
        blit(display.presentSurface, picture.destX, picture.destY, picture.width, picture.height,
             display.spriteSheet, picture.sourceX, picture.sourceY, RasterOp::srcCopy);
    }
    display.markUnpainted({0, 0, display.presentSurface.width(), display.presentSurface.height()});
}

void drawSplash(Display& display, const ProgramTable& program, Host& host) {
    drawSplashPicture(display, program);
    host.invalidate();
    host.setTimer(kStartDelayMs);
}

}  // namespace zoop
