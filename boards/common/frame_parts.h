// FrameParts — what a frame is made of besides its tile layer, in drawing order: the
// sheet copies of its sprites (and, where a board scrolls, its lane offsets). A frame
// that changed no pixel of the tile layer (copyBlockChanged, raster/surface.h) and is
// made of the same parts as the frame before it on the same display has that frame's
// picture, to the pixel: the board then leaves its surfaces as they are and only paces
// the frame.
//
//     parts.begin(display);
//     for (each shown sprite) parts.add(block);
//     if (parts.sameAsLast() && !cellChanged) { display.paceUnchanged(); return; }
//     for (const SheetBlock& block : parts.current()) blit(...);
//
// The last frame is forgotten (the next one is drawn in full) on a new display, and
// after forget().
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>

namespace zoop {

struct Display;

template <class Part, std::size_t kMaxParts>
class FrameParts {
public:
    // Starts the parts of a frame drawn on target.
    void begin(const Display& target) {
        if (&target != lastTarget) forget();
        lastTarget = &target;
        count = 0;
    }
    // Parts beyond kMaxParts are not kept: a board never has more.
    void add(const Part& part) {
        if (count < kMaxParts) parts[count++] = part;
    }
    std::span<const Part> current() const { return {parts.data(), count}; }

    // True when the parts given since begin() are those of the last frame; from now on
    // they are the last frame's. The first frame is never the same as the last.
    bool sameAsLast() {
        const bool same = haveLast && count == lastCount &&
                          std::equal(parts.begin(), parts.begin() + count, last.begin());
        std::copy(parts.begin(), parts.begin() + count, last.begin());
        lastCount = count;
        haveLast = true;
        return same;
    }
    void forget() { haveLast = false; }

private:
    std::array<Part, kMaxParts> parts{};
    std::array<Part, kMaxParts> last{};
    std::size_t count = 0;
    std::size_t lastCount = 0;
    bool haveLast = false;
    const Display* lastTarget = nullptr;
};

}  // namespace zoop
