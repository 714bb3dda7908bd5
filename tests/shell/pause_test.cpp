// Pause over the headless host: P and Pause stop the machine at the next slice end and
// resume it; while it stands still the picture (dimmed) and the memory do not change,
// and Escape still quits at once. A key the board binds stays the board's.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "app_fixture.h"
#include "shell/pause.h"
#include "shell/player_keys.h"

namespace zoop {
namespace {

using testing::RomFolder;
using testing::runTestProgram;

constexpr int kCounter = 0x8002;  // the demo program counts its loops here

HostEvent keyDown(int key) { return HeadlessHost::keyDown(key); }
HostEvent keyUp(int key) { return HeadlessHost::keyUp(key); }

// A run that notes, after every frame, the demo program's loop count.
struct CountedRun {
    std::vector<uint32_t> counts{0};  // counts[frame]
    HeadlessHost host;
    TestBoard board;

    explicit CountedRun(uint64_t frames, BindingLayout layout = kArrowDigitLayout)
        : host({.frameLimit = frames,
                .afterEachFrame =
                    [this](uint64_t, std::vector<HostEvent>&) {
                        counts.push_back(board.memory[kCounter] |
                                         (board.memory[kCounter + 1] << 8));
                    }}),
          board(layout) {}
    void press(uint64_t afterFrame, int key) {
        host.postAfterFrame(afterFrame, keyDown(key));
        host.postAfterFrame(afterFrame, keyUp(key));
    }
};

TEST(Pause, PictureAndMemoryStandStillForAHundredPacedSlices) {
    for (const int key : {kKeyLetterP, kKeyPause}) {
        SCOPED_TRACE(key);
        RomFolder folder(true);
        CountedRun still(5);
        ASSERT_EQ(runTestProgram(still.host, still.board), 0);

        CountedRun paused(105);
        paused.press(5, key);
        ASSERT_EQ(runTestProgram(paused.host, paused.board), 0);
        EXPECT_EQ(paused.board.hookCalls, still.board.hookCalls);  // no slice ran
        EXPECT_EQ(paused.board.framesRendered, 5);
        for (uint64_t frame = 5; frame <= 105; ++frame) {
            ASSERT_EQ(paused.counts[frame], still.counts[5]) << "frame " << frame;
        }
        EXPECT_EQ(
            std::vector<uint8_t>(paused.board.memory.get(), paused.board.memory.get() + 0x10000),
            std::vector<uint8_t>(still.board.memory.get(), still.board.memory.get() + 0x10000));
        // Each period still waited out and repainted: 100 of them, dimmed.
        EXPECT_EQ(paused.host.msSinceStart() - still.host.msSinceStart(), 100u * 20u);
        Surface dimmed;
        dimPicture(still.host.lastPresented(), dimmed);
        EXPECT_EQ(paused.host.lastPresented(), dimmed);
    }
}

TEST(Pause, TheSameKeyResumesAndAHeldKeyActsOnce) {
    RomFolder folder(true);
    CountedRun run(30);
    run.host.postAfterFrame(5, keyDown(kKeyLetterP));
    run.host.postAfterFrame(6, keyDown(kKeyLetterP));  // the held key's repeats
    run.host.postAfterFrame(7, keyDown(kKeyLetterP));
    run.host.postAfterFrame(8, keyUp(kKeyLetterP));
    run.press(15, kKeyLetterP);  // resumes
    ASSERT_EQ(runTestProgram(run.host, run.board), 0);
    EXPECT_EQ(run.counts[15], run.counts[5]);
    EXPECT_GT(run.counts[16], run.counts[15]);
    // Ten slices before the pause, two for each of the 15 frames after it.
    EXPECT_EQ(run.board.hookCalls, 10u + 2u * 15u);
    EXPECT_EQ(run.board.framesRendered, 5 + 15);
    EXPECT_NE(run.host.lastPresented(), Surface());
}

TEST(Pause, EscapeWhilePausedEndsAtOnceWithZero) {
    RomFolder folder(true);
    CountedRun run(0);
    run.press(5, kKeyPause);
    run.host.postAfterFrame(8, keyDown(kKeyEscape));
    EXPECT_EQ(runTestProgram(run.host, run.board), 0);
    EXPECT_EQ(run.host.framesDrawn(), 8u);
    EXPECT_EQ(run.board.hookCalls, 10u);
    EXPECT_FALSE(run.host.scriptExhausted());
}

TEST(Pause, AKeyTheBoardBindsStaysTheBoards) {
    RomFolder folder(true);
    CountedRun run(20, kFullKeyLayout);
    run.board.addBinding(kKeyLetterP, /*pressSets=*/false, TestBoard::kLatch1, 0x04);
    run.host.postAfterFrame(5, keyDown(kKeyLetterP));
    ASSERT_EQ(runTestProgram(run.host, run.board, testProgramAllKeys), 0);
    EXPECT_EQ(run.board.readLatch(TestBoard::kLatch1) & 0x04, 0);  // held: the board's bit
    EXPECT_EQ(run.board.hookCalls, 40u);                           // and the machine ran on
    EXPECT_GT(run.counts[20], run.counts[5]);
}

TEST(Pause, KeysHeldThroughThePauseStillReachTheBindings) {
    // An arrow let go while paused is let go for the machine too.
    RomFolder folder(true);
    CountedRun run(12);
    run.host.postAfterFrame(3, keyDown(kKeyRight));
    run.press(4, kKeyLetterP);
    run.host.postAfterFrame(6, keyUp(kKeyRight));
    run.press(8, kKeyLetterP);
    ASSERT_EQ(runTestProgram(run.host, run.board), 0);
    EXPECT_EQ(run.board.readLatch(TestBoard::kLatch0) & 0x04, 0x04);  // Right released
}

}  // namespace
}  // namespace zoop
