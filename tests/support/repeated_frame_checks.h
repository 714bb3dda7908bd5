// A frame drawn again with nothing changed is not redrawn; the checks that this never
// hides a change: for each change, a rig that drew a frame and the same frame again,
// then took the change, must show it at its next frame, the picture that a rig shows
// which took the change with no unchanged frame between.
//
//     expectChangesShowAfterUnchangedFrame<HobarthRig>(setUp, {
//         {"sprite moved", [](HobarthRig& rig) { rig.setSprite(0, 0x40, ...); }},
//     });
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "raster/surface.h"

namespace zoop::testing {

template <class Rig>
struct FrameChange {
    std::string what;
    std::function<void(Rig&)> apply;
};

template <class Rig>
void expectChangesShowAfterUnchangedFrame(const std::function<void(Rig&)>& setUp,
                                          std::initializer_list<FrameChange<Rig>> changes) {
    for (const FrameChange<Rig>& change : changes) {
        SCOPED_TRACE(change.what);
        Rig repeated;
        setUp(repeated);
        repeated.renderFrame();
        const Surface first = repeated.display.presentSurface;
        repeated.renderFrame();
        EXPECT_EQ(repeated.display.presentSurface, first);
        change.apply(repeated);
        repeated.renderFrame();
        EXPECT_EQ(repeated.framesPaced, 3);
        EXPECT_NE(repeated.display.presentSurface, first) << "the change does not show";

        Rig direct;
        setUp(direct);
        direct.renderFrame();
        change.apply(direct);
        direct.renderFrame();
        EXPECT_EQ(repeated.display.presentSurface, direct.display.presentSurface);
    }
}

}  // namespace zoop::testing
