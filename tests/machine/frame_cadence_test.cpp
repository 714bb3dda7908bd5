// The frame cadence of the machine base: countHookCall() is true on every
// renderDivisor-th call, and stays so when the hook-call count wraps.
#include <gtest/gtest.h>

#include <vector>

#include "machine/arcade_machine.h"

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

}  // namespace
}  // namespace zoop
