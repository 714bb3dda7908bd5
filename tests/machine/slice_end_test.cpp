// The slice end of the machine base: countHookCall() is true on every renderDivisor-th
// call, and stays so when the hook-call count wraps; endSlice draws on those calls and
// takes the interrupt, and a closed gate stops all of it.
#include <gtest/gtest.h>

#include <vector>

#include "machine/arcade_machine.h"
#include "raster/display.h"

namespace zoop {
namespace {

class CadenceMachine : public ArcadeMachine {
public:
    explicit CadenceMachine(int divisor) : ArcadeMachine(1.0, kArrowDigitLayout) {
        renderDivisor = divisor;
    }
};

// Which of `calls` hook calls, numbered from 1, have a frame due.
std::vector<int> framesDue(CadenceMachine& machine, int calls) {
    std::vector<int> due;
    for (int call = 1; call <= calls; ++call) {
        if (machine.countHookCall()) due.push_back(call);
    }
    return due;
}

TEST(FrameCadence, EveryNthCallFromTheStartAndAcrossTheWrap) {
    struct Case {
        int divisor;
        std::vector<int> due;  // of the first 9 calls
    };
    for (const Case& c :
         {Case{1, {1, 2, 3, 4, 5, 6, 7, 8, 9}}, Case{2, {2, 4, 6, 8}}, Case{3, {3, 6, 9}}}) {
        SCOPED_TRACE(c.divisor);
        CadenceMachine fresh(c.divisor);
        EXPECT_EQ(framesDue(fresh, 9), c.due);
        EXPECT_EQ(fresh.hookCalls, 9u);

        // 2^32 is no multiple of 3: the count wraps in the middle of the run, and the
        // frames still come every divisor-th call.
        CadenceMachine wrapping(c.divisor);
        wrapping.hookCalls = 0xFFFFFFFCu;
        EXPECT_EQ(framesDue(wrapping, 9), c.due);
        EXPECT_EQ(wrapping.hookCalls, 5u);
    }
}

// A board as the slice end sees it: an enable latch, and a renderFrame that counts.
class GatedBoard final : public ArcadeMachine {
public:
    explicit GatedBoard(bool isMaskable)
        : ArcadeMachine(1.0, kFullKeyLayout), maskable(isMaskable) {
        renderDivisor = 2;
        regSP = 0x8000;
    }
    int interruptCheck() override {
        if (!maskable) return endSliceNonMaskable(*this, irqEnable);
        return endSliceMaskable(*this, irqEnable, [this] {
            ++maskableOffers;
            return iff1 != 0 ? acceptInterrupt(0x0038, 13) : 0;
        });
    }
    void renderFrame(Display&) { framesDrawn.push_back(hookCalls); }

    const bool maskable;
    int32_t irqEnable = 0;
    int maskableOffers = 0;
    std::vector<uint32_t> framesDrawn;  // hookCalls at each frame
};

TEST(SliceEnd, AClosedGateStopsFramesInterruptsAndTheCount) {
    for (const bool maskable : {false, true}) {
        SCOPED_TRACE(maskable ? "maskable" : "non-maskable");
        Display display;
        GatedBoard board(maskable);
        board.attachDisplay(display);
        board.iff1 = board.iff2 = 1;
        board.regPC = 0x1234;
        for (int call = 0; call < 3; ++call) EXPECT_EQ(board.interruptCheck(), 0);
        EXPECT_EQ(board.hookCalls, 0u);
        EXPECT_TRUE(board.framesDrawn.empty());
        EXPECT_EQ(board.maskableOffers, 0);
        EXPECT_EQ(board.regPC, 0x1234);

        // Open: each call is counted and interrupts; every second one draws first.
        board.irqEnable = 0x80;
        EXPECT_EQ(board.interruptCheck(), 13);
        EXPECT_EQ(board.regPC, maskable ? 0x0038 : 0x0066);
        EXPECT_EQ(board.regSP, 0x7FFE);
        EXPECT_EQ(board.readWord(0x7FFE), 0x1234);
        EXPECT_EQ(board.iff1 | board.iff2, 0);
        // With IFF1 clear the maskable one is offered and refused, the frame still drawn.
        EXPECT_EQ(board.interruptCheck(), maskable ? 0 : 13);
        EXPECT_EQ(board.framesDrawn, std::vector<uint32_t>{2});
        EXPECT_EQ(board.maskableOffers, maskable ? 2 : 0);

        // Closing the gate again stops the count where it is.
        board.irqEnable = 0;
        board.interruptCheck();
        EXPECT_EQ(board.hookCalls, 2u);
        board.irqEnable = 1;
        board.interruptCheck();
        board.interruptCheck();
        EXPECT_EQ(board.framesDrawn, (std::vector<uint32_t>{2, 4}));
    }
}

// With the true clock's frames between, every counted call draws; the count, the
// cadence of the due frames and the interrupts are those of the machine without.
TEST(SliceEnd, DrawingBetweenFramesDrawsAtEveryCountedCallAndChangesNothingElse) {
    for (const bool between : {false, true}) {
        SCOPED_TRACE(between ? "frames between" : "every second call");
        Display display;
        GatedBoard board(false);
        board.attachDisplay(display);
        board.drawsBetweenFrames = between;
        board.irqEnable = 1;
        std::vector<int> taken;
        for (int call = 0; call < 4; ++call) taken.push_back(board.interruptCheck());
        board.irqEnable = 0;  // a closed gate draws nothing either way
        taken.push_back(board.interruptCheck());
        EXPECT_EQ(taken, (std::vector<int>{13, 13, 13, 13, 0}));
        EXPECT_EQ(board.hookCalls, 4u);
        EXPECT_EQ(board.framePhase, 0);
        EXPECT_EQ(board.framesDrawn,
                  between ? (std::vector<uint32_t>{1, 2, 3, 4}) : (std::vector<uint32_t>{2, 4}));
    }
}

TEST(SliceEnd, NoFrameIsDrawnBeforeADisplayIsAttached) {
    GatedBoard board(false);
    board.irqEnable = ArcadeMachine::kUngated;
    for (int call = 0; call < 4; ++call) EXPECT_EQ(board.interruptCheck(), 13);
    EXPECT_EQ(board.hookCalls, 4u);
    EXPECT_TRUE(board.framesDrawn.empty());
}

}  // namespace
}  // namespace zoop
