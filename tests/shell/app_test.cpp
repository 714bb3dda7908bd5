// Start-up, window procedure, emulation thread and shutdown of a program, driven
// over the headless host.
#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "app_fixture.h"
#include "machine/printable_text.h"
#include "raster/probe_sheet.h"
#include "shell/emulation.h"
#include "shell/splash.h"

namespace zoop {
namespace {

using testing::RomFolder;
using testing::runTestProgram;

constexpr int kEscape = 27;

HostEvent keyDown(int key) { return HeadlessHost::keyDown(key); }
HostEvent keyUp(int key) { return HeadlessHost::keyUp(key); }

AppOptions zoomed(int zoom) {
    AppOptions options;
    options.zoom = zoom;
    return options;
}

AppOptions clocked(bool trueClock) {
    AppOptions options;
    options.trueClock = trueClock;
    return options;
}

TEST(StartUp, WindowOpensCentredOnTheCursorWithTheSplash) {
    RomFolder folder(true);
    HeadlessHost host({.cursor = {300, 200}});
    host.postAt(100, keyDown(kEscape));
    TestBoard board;
    EXPECT_EQ(runTestProgram(host, board), 0);
    EXPECT_EQ(host.createdAt(), (Point{300 - 28, 200 - 36}));
    EXPECT_EQ(host.windowSize(), (Point{56, 72}));
    EXPECT_FALSE(host.windowExists());  // released at the end
    // The splash was painted: its title "ZOOP TEST" (31 wide) starts at x = 12 on row 2.
    ASSERT_EQ(host.lastPresented().width(), 56);
    EXPECT_EQ(host.lastPresented().getPixel(12, 2), kTestFontColour);
    EXPECT_EQ(host.lastPresented().getPixel(11, 2), 0u);
}

TEST(StartUp, TheCaptureHoldsWhatTheWindowShowsOfAWiderPresentSurface) {
    RomFolder folder(true);
    ProgramTable wide = testProgram;
    wide.present = {64, 80};
    HeadlessHost host;
    host.postAt(100, keyDown(kEscape));
    TestBoard board;
    EXPECT_EQ(runTestProgram(host, board, wide), 0);
    EXPECT_EQ(host.lastPresented().width(), 56);
    EXPECT_EQ(host.lastPresented().height(), 72);
    EXPECT_EQ(host.lastPresented().getPixel(12, 2), kTestFontColour);
}

// Refused by a running copy, a program ends with 0; without a window, with 1, as
// without a display.
TEST(StartUp, EndsWhenRefusedOrWithoutAWindow) {
    RomFolder folder(true);
    {
        SCOPED_TRACE("another copy of the same program runs");
        HeadlessDesktop desktop;
        ASSERT_TRUE(desktop.acquire(testProgram.windowClassName));
        HeadlessHost host({.desktop = &desktop});
        TestBoard board;
        EXPECT_EQ(runTestProgram(host, board), 0);
        EXPECT_FALSE(host.windowWasCreated());
        EXPECT_EQ(host.threadsStarted(), 0);
    }
    {
        SCOPED_TRACE("the window cannot be created");
        HeadlessHost host({.windowFails = true});
        TestBoard board;
        EXPECT_EQ(runTestProgram(host, board), 1);
        EXPECT_EQ(host.presentCount(), 0);
        EXPECT_EQ(host.threadsStarted(), 0);
    }
}

TEST(StartUp, TwoDifferentProgramsRunSideBySide) {
    RomFolder folder(true);
    HeadlessDesktop desktop;
    ASSERT_TRUE(desktop.acquire(testProgram.windowClassName));
    {
        HeadlessHost host({.desktop = &desktop});
        host.postAt(100, keyDown(kEscape));
        TestBoard board(kFullKeyLayout);
        EXPECT_EQ(runTestProgram(host, board, testProgramAllKeys), 0);
        EXPECT_TRUE(host.windowWasCreated());
    }
    // ... and the class is free again once the program has ended.
    HeadlessHost again({.desktop = &desktop});
    EXPECT_TRUE(again.acquireSingleInstance(testProgramAllKeys.windowClassName));
}

TEST(Shutdown, EscapeDuringTheSplashEndsBeforeTheEmulationThreadExists) {
    RomFolder folder(true);
    HeadlessHost host;
    host.postAt(2999, keyDown(kEscape));
    TestBoard board;
    EXPECT_EQ(runTestProgram(host, board), 0);
    EXPECT_EQ(host.threadsStarted(), 0);
    EXPECT_EQ(board.hookCalls, 0);
    EXPECT_FALSE(host.scriptExhausted());
}

TEST(Shutdown, EscapeOrTheCloseCommandWhileRunningStopsAndJoinsTheThread) {
    for (HostEventType how : {HostEventType::keyDown, HostEventType::close}) {
        SCOPED_TRACE(how == HostEventType::close ? "close command" : "Escape");
        RomFolder folder(true);
        HeadlessHost host;
        host.postAfterFrame(5, {how, kEscape});
        TestBoard board;
        EXPECT_EQ(runTestProgram(host, board), 0);
        // The stop is seen at the slice end right after the fifth frame.
        EXPECT_EQ(host.framesDrawn(), 5u);
        EXPECT_EQ(board.framesRendered, 5);
        EXPECT_EQ(board.hookCalls, 10);
        EXPECT_FALSE(host.windowExists());
    }
}

TEST(Shutdown, AnEscapeKeyUpChangesNothing) {
    RomFolder folder(true);
    HeadlessHost host({.frameLimit = 3});
    host.postAfterFrame(1, keyUp(kEscape));
    TestBoard board;
    EXPECT_EQ(runTestProgram(host, board), 0);
    EXPECT_EQ(host.framesDrawn(), 3u);
}

TEST(EmulationThread, TheTimerStartsItOnceAfterTheSplash) {
    RomFolder folder(true);
    HeadlessHost host({.frameLimit = 6});
    // A stray tick while running must not start a second thread.
    host.postAfterFrame(2, {HostEventType::timer});
    TestBoard board;
    EXPECT_EQ(runTestProgram(host, board), 0);
    EXPECT_EQ(host.threadsStarted(), 1);
    EXPECT_FALSE(host.timerRunning());
    // Started at 3000 ms; the first frame does not wait, each later one its 20 ms.
    EXPECT_EQ(host.msSinceStart(), kStartDelayMs + 5 * FramePacer::framePeriodMs);
}

TEST(EmulationThread, PacingHoldsAcrossATickCountWrap) {
    RomFolder folder(true);
    // The tick count passes 2^32 a few frames into the run.
    HeadlessHost host({.startTick = 0xFFFFFFFFu - 3050, .frameLimit = 20});
    TestBoard board;
    EXPECT_EQ(runTestProgram(host, board), 0);
    EXPECT_EQ(host.msSinceStart(), kStartDelayMs + 19 * FramePacer::framePeriodMs);
}

TEST(EmulationThread, MissingRomShowsOneBoxAtThreeSecondsAndNeverRuns) {
    RomFolder folder(false);
    HeadlessHost host;
    host.postAt(10000, keyDown(kEscape));  // while the box is still open
    TestBoard board;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runTestProgram(host, board), 0);
    const std::string errors = ::testing::internal::GetCapturedStderr();

    const std::vector<MessageBoxRecord> boxes = host.messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error");
    EXPECT_EQ(boxes[0].text, testResources().string1);
    EXPECT_EQ(boxes[0].tick, kStartDelayMs);
    EXPECT_EQ(board.hookCalls, 0);
    EXPECT_EQ(board.getPC(), 0);
    EXPECT_EQ(host.framesDrawn(), 0u);
    EXPECT_NE(errors.find(TestBoard::kRomFile), std::string::npos) << errors;
}

TEST(EmulationThread, WhenAskedTheMissingRomBoxNamesTheFolderAndTheFilesAfterStringOne) {
    RomFolder folder(false);
    folder.writeFile("broken.zip", "not a zip archive");
    HeadlessHost host({.quitOnMessageBox = true});
    TestBoard board;
    AppOptions options;
    options.boxNamesMissingFiles = true;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runTestProgram(host, board, testProgram, options), 0);
    ::testing::internal::GetCapturedStderr();

    const std::vector<MessageBoxRecord> boxes = host.messageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "Error");
    const std::string lead = std::string(testResources().string1) +
                             "\n\nThese ROM files are missing or too short in " +
                             printablePath(std::filesystem::current_path()) + ":\n" +
                             TestBoard::kRomFile + "\n(";
    EXPECT_EQ(boxes[0].text.substr(0, lead.size()), lead);
    EXPECT_NE(boxes[0].text.find("broken.zip"), std::string::npos) << boxes[0].text;
    EXPECT_EQ(boxes[0].text.back(), ')');
}

TEST(EmulationThread, TheMissingRomDetailsNameEveryFileAndTheFirstFourProblems) {
    const std::vector<std::string> problems{"a", "b", "c", "d", "e", "f"};
    EXPECT_EQ(missingRomDetails("C:\\Zoop Quarble", {"x.6E", "x.6F"}, problems),
              "These ROM files are missing or too short in C:\\Zoop Quarble:\n"
              "x.6E x.6F\n(a)\n(b)\n(c)\n(d)\n(and 2 more)\n");
    EXPECT_EQ(missingRomDetails("/roms", {"a\nb"}, {}),
              "These ROM files are missing or too short in /roms:\na\\nb\n");
    EXPECT_EQ(missingRomDetails("/roms", {}, {}), "");
}

TEST(EmulationThread, AfterTheMissingRomBoxTheSplashStaysUntilEscape) {
    RomFolder folder(false);
    HeadlessHost host;
    host.closeMessageBoxAt(4000);
    host.post({HostEventType::paint});
    host.postAt(9000, {HostEventType::paint});
    host.postAt(9001, keyDown(kEscape));
    TestBoard board;
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(runTestProgram(host, board), 0);
    ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(host.messageBoxes().size(), 1u);
    EXPECT_EQ(board.hookCalls, 0);
    EXPECT_EQ(host.lastPresented().getPixel(12, 2), kTestFontColour);  // still the splash
}

TEST(EmulationThread, StringOneIsCutToWhatItsBufferHolds) {
    const std::string longText(600, 'x');
    EXPECT_EQ(missingRomBoxText(longText).size(), 510u);
    EXPECT_EQ(missingRomBoxText("short"), "short");
}

// Keys pressed before the emulation starts act on the latch bytes at once.
struct KeyCase {
    const char* what;
    const ProgramTable* program;
    BindingLayout layout;
    std::vector<HostEvent> keys;
    uint8_t latch0;
    uint8_t latch1;
};

TEST(WindowProcedure, PassesTheKeysOfItsLayout) {
    // clang-format off
    const KeyCase cases[] = {
        {"'3' alone does nothing", &testProgram, kArrowDigitLayout, {keyDown(51)}, 0xFF, 0xFF},
        {"'1' applies both bindings", &testProgram, kArrowDigitLayout, {keyDown(49)}, 0xDF, 0xDF},
        {"releasing '1' releases both", &testProgram, kArrowDigitLayout,
         {keyDown(49), keyUp(49)}, 0xFF, 0xFF},
        {"'3' up does not release what '1' pressed", &testProgram, kArrowDigitLayout,
         {keyDown(49), keyUp(51)}, 0xDF, 0xDF},
        {"a repeated key-down presses again", &testProgram, kArrowDigitLayout,
         {keyDown(38), keyDown(38), keyDown(37)}, 0xFC, 0xFF},
        {"arrows and digits ignore Ctrl", &testProgram, kArrowDigitLayout, {keyDown(17)}, 0xFF, 0xFF},
        {"arrows and digits ignore codes above 53", &testProgram, kArrowDigitLayout, {keyDown(90)},
         0xFF, 0xFF},
        {"arrows and digits pass the arrows", &testProgram, kArrowDigitLayout, {keyDown(40)}, 0xF7,
         0xFF},
        {"all keys pass Ctrl", &testProgramAllKeys, kFullKeyLayout, {keyDown(17)}, 0xFF, 0xFE},
        {"all keys pass 'Z'", &testProgramAllKeys, kFullKeyLayout, {keyDown(90)}, 0xFF, 0xFD},
        {"all keys never pass '3'", &testProgramAllKeys, kFullKeyLayout, {keyDown(51)}, 0xFF,
         0xFF},
    };
    // clang-format on
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.what);
        RomFolder folder(true);
        HeadlessHost host;
        for (const HostEvent& key : c.keys) host.postAt(100, key);
        host.postAt(200, keyDown(kEscape));
        TestBoard board(c.layout);
        ASSERT_EQ(runTestProgram(host, board, *c.program), 0);
        EXPECT_EQ(board.readLatch(TestBoard::kLatch0), c.latch0);
        EXPECT_EQ(board.readLatch(TestBoard::kLatch1), c.latch1);
    }
}

TEST(WindowProcedure, KeysScriptedBetweenFramesActExactlyThere) {
    // Right held from after frame 5 to after frame 10: frames 6 to 10 see it.
    auto run = [](Surface& picture, int& markerX) {
        RomFolder folder(true);
        HeadlessHost host({.frameLimit = 15});
        host.postAfterFrame(5, keyDown(39));
        host.postAfterFrame(10, keyUp(39));
        TestBoard board;
        ASSERT_EQ(runTestProgram(host, board), 0);
        picture = host.lastPresented();
        markerX = board.markerX;
    };
    Surface first, second;
    int firstX = 0, secondX = 0;
    run(first, firstX);
    run(second, secondX);
    EXPECT_EQ(firstX, TestBoard().markerX + 5);
    EXPECT_EQ(first.getPixel(firstX, TestBoard().markerY), kTestMarkerColour);
    EXPECT_EQ(first, second);
    EXPECT_EQ(firstX, secondX);
}

// A frame whose picture is the one already shown asks for no paint: the marker stands
// still but for the five frames that see Right held (and the first frame after the
// splash), so only those six of fifteen are painted, the splash's own paint beside them.
TEST(WindowProcedure, OnlyFramesWhosePictureChangedArePainted) {
    RomFolder folder(true);
    HeadlessHost host({.frameLimit = 15});
    host.postAfterFrame(5, keyDown(39));
    host.postAfterFrame(10, keyUp(39));
    TestBoard board;
    ASSERT_EQ(runTestProgram(host, board), 0);
    EXPECT_EQ(host.framesDrawn(), 15u);
    EXPECT_EQ(host.framesChanged(), 6u);
    EXPECT_EQ(host.presentCount(), 1 + 6);
    EXPECT_EQ(host.lastPresented().getPixel(board.markerX, board.markerY), kTestMarkerColour);
}

TEST(WindowProcedure, DragKeepsTheGrabbedPixelUnderTheCursor) {
    RomFolder folder(true);
    const Point cursor{320, 240};
    const Point window{cursor.x - 28, cursor.y - 36};
    const Point grab{54, 10};  // near the right edge of the 56-pixel window
    const std::vector<Point> path = {{350, 230}, {361, 215}, {362, 215}, {200, 100}, {900, 5}};
    HeadlessHost host({.cursor = cursor});
    host.postAt(10, HeadlessHost::mouse(HostEventType::leftButtonDown, grab.x, grab.y, true));
    uint64_t at = 20;
    for (Point p : path) {
        host.postAt(at++, HeadlessHost::mouse(HostEventType::mouseMove, p.x, p.y, true), true);
    }
    const Point last = path.back();
    host.postAt(at++, HeadlessHost::mouse(HostEventType::leftButtonUp, last.x, last.y, false),
                true);
    // After the release, and with the button up, moves leave the window alone.
    host.postAt(at++, HeadlessHost::mouse(HostEventType::mouseMove, 10, 10, false), true);
    host.postAt(at++, HeadlessHost::mouse(HostEventType::mouseMove, 20, 20, true), true);
    host.postAt(at++, keyDown(kEscape));
    TestBoard board;
    ASSERT_EQ(runTestProgram(host, board), 0);

    ASSERT_EQ(host.createdAt(), window);
    ASSERT_EQ(host.windowMoves().size(), path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(host.windowMoves()[i], (Point{path[i].x - grab.x, path[i].y - grab.y}));
    }
    EXPECT_FALSE(host.mouseCaptured());
}

// Events that queued while the window moved: each was made with the window still at
// its first place, so its client coordinates are relative to that place; only the
// cursor's screen position says where the window must go.
TEST(WindowProcedure, DragFollowsTheScreenPositionOfMotionThatQueued) {
    RomFolder folder(true);
    HeadlessHost host({.cursor = {320, 240}});
    const Point window{320 - 28, 240 - 36};
    const Point grab{28, 36};
    auto made = [&](HostEventType type, Point screen, bool held) {
        return HeadlessHost::mouse(type, {screen.x - window.x, screen.y - window.y}, screen, held);
    };
    const std::vector<Point> path = {{140, 120}, {-40, 0}, {500, 400}};
    host.postAsMadeAt(10, made(HostEventType::leftButtonDown, {320, 240}, true));
    uint64_t at = 20;
    for (Point p : path) host.postAsMadeAt(at++, made(HostEventType::mouseMove, p, true));
    host.postAsMadeAt(at++, made(HostEventType::leftButtonUp, path.back(), false));
    host.postAt(at++, keyDown(kEscape));
    TestBoard board;
    ASSERT_EQ(runTestProgram(host, board), 0);
    ASSERT_EQ(host.windowMoves().size(), path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(host.windowMoves()[i], (Point{path[i].x - grab.x, path[i].y - grab.y}));
    }
}

// A drag ends with the grabbed pixel under the cursor where the button went up (the
// motion before may not have said so) and, when little of the window is left in the
// work area, puts it back far enough to be grabbed.
TEST(WindowProcedure, TheEndOfADragLeavesTheWindowGrabbable) {
    struct Case {
        const char* what;
        Point motion;
        Point release;
        std::vector<Point> moves;
    };
    const Point grab{28, 36};
    // The work area is 640 x 450; the window 56 x 72, grabbed at its middle.
    const std::vector<Case> cases = {
        {"into the corner", {0, 0}, {0, 0}, {{-28, -36}}},
        {"under the panel", {300, 479}, {300, 479}, {{272, 443}, {272, 426}}},
        {"off the right", {10000, 200}, {10000, 200}, {{9972, 164}, {616, 164}}},
        {"let go past the last motion", {100, 100}, {130, 90}, {{72, 64}, {102, 54}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RomFolder folder(true);
        HeadlessHost host({.cursor = {320, 240}, .workArea = {0, 0, 640, 450}});
        host.postAt(10, HeadlessHost::mouse(HostEventType::leftButtonDown, grab.x, grab.y, true));
        host.postAt(11, HeadlessHost::mouse(HostEventType::mouseMove, c.motion.x, c.motion.y, true),
                    true);
        host.postAt(
            12, HeadlessHost::mouse(HostEventType::leftButtonUp, c.release.x, c.release.y, false),
            true);
        host.postAt(13, keyDown(kEscape));
        TestBoard board;
        ASSERT_EQ(runTestProgram(host, board), 0);
        EXPECT_EQ(host.windowMoves(), c.moves);
    }
}

TEST(WindowProcedure, AMoveWithTheButtonUpDuringADragDoesNotMove) {
    RomFolder folder(true);
    HeadlessHost host;
    host.postAt(10, HeadlessHost::mouse(HostEventType::leftButtonDown, 5, 5, true));
    host.postAt(11, HeadlessHost::mouse(HostEventType::mouseMove, 30, 30, false));
    host.postAt(12, keyDown(kEscape));
    TestBoard board;
    ASSERT_EQ(runTestProgram(host, board), 0);
    EXPECT_TRUE(host.windowMoves().empty());
    EXPECT_TRUE(host.mouseCaptured());
}

TEST(Zoom, TheWindowIsLargerAndCentredAndEveryPictureZoomed) {
    const Point cursor{300, 200};
    Surface plain;
    for (const int zoom : {1, 3}) {
        SCOPED_TRACE(zoom);
        RomFolder folder(true);
        HeadlessHost host({.cursor = cursor, .frameLimit = 4});
        host.postAfterFrame(1, keyDown(39));  // the marker moves right
        TestBoard board;
        ASSERT_EQ(runTestProgram(host, board, testProgram, zoomed(zoom)), 0);
        EXPECT_EQ(host.windowSize(), (Point{56 * zoom, 72 * zoom}));
        EXPECT_EQ(host.createdAt(), (Point{300 - 28 * zoom, 200 - 36 * zoom}));
        const Surface& shown = host.lastPresented();
        ASSERT_EQ(shown.width(), 56 * zoom);
        ASSERT_EQ(shown.height(), 72 * zoom);
        if (zoom == 1) {
            plain = shown;
            continue;
        }
        // The same frame as at 1, every pixel a zoom x zoom block: the keys acted alike.
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                ASSERT_EQ(shown.getPixel(x, y), plain.getPixel(x / zoom, y / zoom))
                    << x << "," << y;
            }
        }
    }
}

TEST(Zoom, DragKeepsTheGrabbedPixelUnderTheCursor) {
    RomFolder folder(true);
    const int zoom = 4;
    const Point cursor{320, 240};
    const Point grab{220, 280};  // window pixels, near the right edge of the 224-wide window
    const std::vector<Point> path = {{350, 230}, {361, 215}, {200, 100}};
    HeadlessHost host({.cursor = cursor});
    host.postAt(10, HeadlessHost::mouse(HostEventType::leftButtonDown, grab.x, grab.y, true));
    uint64_t at = 20;
    for (Point p : path) {
        host.postAt(at++, HeadlessHost::mouse(HostEventType::mouseMove, p.x, p.y, true), true);
    }
    host.postAt(at++, HeadlessHost::mouse(HostEventType::leftButtonUp, 200, 100, false), true);
    host.postAt(at++, keyDown(kEscape));
    TestBoard board;
    ASSERT_EQ(runTestProgram(host, board, testProgram, zoomed(zoom)), 0);
    ASSERT_EQ(host.windowMoves().size(), path.size());
    for (size_t i = 0; i < path.size(); ++i) {
        EXPECT_EQ(host.windowMoves()[i], (Point{path[i].x - grab.x, path[i].y - grab.y}));
    }
}

// The window opens inside the work area: pushed in at an edge, at a lower zoom where the
// one asked for does not fit; above the others when asked.
TEST(StartUp, TheWindowOpensInsideTheWorkArea) {
    struct Case {
        const char* what;
        Point cursor;
        int zoom;
        bool onTop;
        Point corner;
        int shownZoom;
    };
    const std::vector<Case> cases = {
        {"centred where it fits", {320, 240}, 1, false, {292, 204}, 1},
        {"corner", {639, 479}, 1, true, {584, 378}, 1},
        {"zoom 8 on a small screen", {320, 240}, 8, false, {152, 18}, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        RomFolder folder(true);
        HeadlessHost host({.cursor = c.cursor, .workArea = {0, 0, 640, 450}});
        host.postAt(100, keyDown(kEscape));
        AppOptions options = zoomed(c.zoom);
        options.onTop = c.onTop;
        TestBoard board;
        ASSERT_EQ(runTestProgram(host, board, testProgram, options), 0);
        EXPECT_EQ(host.createdAt(), c.corner);
        EXPECT_EQ(host.windowSize(), (Point{56 * c.shownZoom, 72 * c.shownZoom}));
        EXPECT_EQ(host.lastPresented().width(), 56 * c.shownZoom);
        EXPECT_EQ(host.keptOnTop(), c.onTop);
    }
}

// The virtual clock's time after a number of frames: by default each drawn frame waits
// 20 ms; with the true clock each slice does, and the test board draws on every second.
TEST(TrueClock, EverySliceTakesTwentyMillisecondsInsteadOfEveryFrame) {
    auto msAfter = [](uint64_t frames, bool trueClock) {
        RomFolder folder(true);
        HeadlessHost host({.frameLimit = frames});
        TestBoard board;
        EXPECT_EQ(runTestProgram(host, board, testProgram, clocked(trueClock)), 0);
        EXPECT_EQ(board.sliceObserver, nullptr);  // let go at the end
        return host.msSinceStart();
    };
    const uint64_t period = FramePacer::framePeriodMs;
    EXPECT_EQ(msAfter(16, false) - msAfter(6, false), 10 * period);
    EXPECT_EQ(msAfter(16, true) - msAfter(6, true), 10 * 2 * period);
}

TEST(StartUp, ProbeSheetsReplaceTheSheetsButNotTheFont) {
    RomFolder folder(true);
    HeadlessHost host({.frameLimit = 1});
    TestBoard board;
    ASSERT_EQ(runTestProgram(host, board, testProgram,
                             {.probeSheets = true, .prepareSheets = {}, .beforeRelease = {}}),
              0);
    const Surface& frame = host.lastPresented();
    int x = -1, y = -1;
    EXPECT_TRUE(decodeProbePixel(frame.getPixel(0, 0), 102, x, y));
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 0);
    EXPECT_TRUE(decodeProbePixel(frame.getPixel(board.markerX + 3, board.markerY + 1), 103, x, y));
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 1);
}

}  // namespace
}  // namespace zoop
