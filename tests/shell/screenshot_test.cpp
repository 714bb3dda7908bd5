// F12's screenshot over the headless host: a PNG file equal to the window's picture
// (at its zoom or at the settings' scale), the window's frame flashing for a moment
// (not in the file), a new name for every shot, and a folder that cannot be written
// reported while play goes on.
#include "shell/screenshot.h"

#include <png.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "app_fixture.h"
#include "shell/player_keys.h"

namespace zoop {
namespace {

using testing::RomFolder;
using testing::runTestProgram;
namespace fs = std::filesystem;

// Runs the demo program headless, presses F12 and reads the resulting files back from disk, so the
// key, the naming, the PNG writing and the message on stderr are checked together. shotsInto
// directs a run's shots to a chosen folder, filesIn finds what was written, and contents with
// decodePng turn a file back into a Surface to compare with the host's picture. One test calls
// saveScreenshot directly instead, because it needs a fixed time to force name clashes.
std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Read back with libpng; an empty surface when it does not decode.
Surface decodePng(const std::string& bytes) {
    png_image image{};
    // libpng's simplified reader needs a zeroed image with its version set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
    // Set between the two read calls: the header has been read by now, and the format chosen here
    // decides both the conversion to three bytes a pixel and the size PNG_IMAGE_SIZE computes.
    image.format = PNG_FORMAT_RGB;
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means rows packed without padding, which the index (y * width + x) * 3
    // below relies on.
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return {};
    Surface surface(static_cast<int>(image.width), static_cast<int>(image.height));
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            const uint8_t* pixel = &rgb[(static_cast<size_t>(y) * image.width + x) * 3];
            surface.setPixel(x, y, (pixel[0] << 16) | (pixel[1] << 8) | pixel[2]);
        }
    }
    return surface;
}

std::vector<fs::path> filesIn(const fs::path& folder) {
    std::vector<fs::path> files;
    std::error_code error;
    // With the error code passed in, a folder that does not exist gives an empty list instead of
    // an exception, so a missing shot shows up as a wrong file count.
    for (const auto& entry : fs::directory_iterator(folder, error)) files.push_back(entry.path());
    return files;
}

AppOptions shotsInto(const fs::path& folder, int zoom, ScreenshotScale scale) {
    AppOptions options;
    options.zoom = zoom;
    options.screenshotScale = scale;
    // The folder is captured by value, since the callback is called after this function has
    // returned.
    options.picturesFolder = [folder] { return folder.string(); };
    return options;
}

TEST(Screenshot, F12WritesThePictureTheWindowShows) {
    struct Case {
        int zoom;
        ScreenshotScale scale;
        int factor;  // pixels of the file per window pixel
    };
    // Without a scale the file follows the window's zoom. A stated scale replaces the zoom and
    // does not multiply it: arcade 4 in a window at zoom 2 gives 4, not 8.
    const Case cases[] = {
        {1, {}, 1},
        {3, {}, 3},
        {2, {ScreenshotScale::Kind::arcade, 4}, 4},
        {1, {ScreenshotScale::Kind::fixed, 5}, 5},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.factor);
        RomFolder folder(true);
        const fs::path pictures = folder.path() / "home" / "Pictures";  // made when missing
        HeadlessHost host({.frameLimit = 6});
        host.postAfterFrame(2, HeadlessHost::keyDown(kKeyRight));  // a picture of its own
        // Frame 6 is also the frame limit, so no later frame replaces the picture and
        // lastPresented() below is still the one F12 saved.
        host.postAfterFrame(6, HeadlessHost::keyDown(kKeyF12));
        TestBoard board;
        ::testing::internal::CaptureStderr();
        ASSERT_EQ(
            runTestProgram(host, board, testProgram, shotsInto(pictures, test.zoom, test.scale)),
            0);
        const std::string said = ::testing::internal::GetCapturedStderr();

        const std::vector<fs::path> files = filesIn(pictures);
        ASSERT_EQ(files.size(), 1u);
        EXPECT_EQ(files[0].filename().string().rfind("zoop-test-", 0), 0u) << files[0];
        EXPECT_EQ(files[0].extension(), ".png");
        EXPECT_EQ(said, "Zoop Test: screenshot saved to " + files[0].string() + "\n");

        const Surface shot = decodePng(contents(files[0]));
        const Surface& shown = host.lastPresented();  // at the window's zoom
        ASSERT_EQ(shot.width(), 56 * test.factor);
        ASSERT_EQ(shot.height(), 72 * test.factor);
        for (int y = 0; y < shot.height(); ++y) {
            for (int x = 0; x < shot.width(); ++x) {
                // File and window may be scaled differently, so each file pixel is mapped to the
                // window pixel showing the same board pixel. At zoom 2 and factor 4, file column 5
                // gives 5 * 2 / 4 = 2, the left column of board pixel 1, which is also 5 / 4.
                // Multiplying before dividing keeps the integer result from collapsing to 0.
                ASSERT_EQ(shot.getPixel(x, y),
                          shown.getPixel(x * test.zoom / test.factor, y * test.zoom / test.factor))
                    << x << "," << y;
            }
        }
    }
}

// The frame of the flash lies along the window's edge, over the picture, while it lasts.
bool framed(const Surface& shown) {
    for (int x = 0; x < shown.width(); ++x) {
        if (shown.getPixel(x, 0) != kShotFlashColour) return false;
        if (shown.getPixel(x, shown.height() - 1) != kShotFlashColour) return false;
    }
    for (int y = 0; y < shown.height(); ++y) {
        if (shown.getPixel(0, y) != kShotFlashColour) return false;
        if (shown.getPixel(shown.width() - 1, y) != kShotFlashColour) return false;
    }
    return true;
}

TEST(Screenshot, TheWindowsFrameFlashesAndTheFileHasNoFrame) {
    // Ended one frame (20 ms) after F12, in the flash; or 14 frames after, when it is over.
    for (const uint64_t lastFrame : {7u, 20u}) {
        SCOPED_TRACE(lastFrame);
        RomFolder folder(true);
        const fs::path pictures = folder.path() / "Pictures";
        HeadlessHost host({.frameLimit = lastFrame});
        host.postAfterFrame(6, HeadlessHost::keyDown(kKeyF12));
        TestBoard board;
        ::testing::internal::CaptureStderr();
        ASSERT_EQ(runTestProgram(host, board, testProgram, shotsInto(pictures, 1, {})), 0);
        ::testing::internal::GetCapturedStderr();
        const std::vector<fs::path> files = filesIn(pictures);
        ASSERT_EQ(files.size(), 1u);
        const Surface shot = decodePng(contents(files[0]));
        EXPECT_FALSE(framed(shot));
        EXPECT_EQ(framed(host.lastPresented()), lastFrame == 7u);
        if (lastFrame == 7u) {
            // Inside the frame, the picture as saved (the board's picture stands still).
            for (int y = 1; y + 1 < shot.height(); ++y) {
                for (int x = 1; x + 1 < shot.width(); ++x) {
                    ASSERT_EQ(host.lastPresented().getPixel(x, y), shot.getPixel(x, y))
                        << x << "," << y;
                }
            }
        }
    }
}

TEST(Screenshot, EveryShotGetsANewFileAndNoneIsOverwritten) {
    testing::ScratchFolder folder;
    Surface picture(2, 2);
    picture.fill(0x123456);
    // std::tm counts years from 1900 and months from 0, so month 11 is December and appears as 12
    // in the name.
    std::tm time{};
    time.tm_year = 2026 - 1900;
    time.tm_mon = 11;
    time.tm_mday = 19;
    time.tm_hour = 1;
    time.tm_min = 2;
    time.tm_sec = 3;
    const std::string first = "zoop-quarble-20261219-010203.png";
    // Shot number 1 carries no suffix; numbering shows from 2 on.
    EXPECT_EQ(screenshotFileName("zoop-quarble", time, 1), first);
    // Takes the plain name before any shot is saved. As the time never changes, the first shot has
    // to move on to -2 and the second, finding that taken too, to -3.
    folder.writeFile(first, "the player's own file");
    for (const char* expected :
         {"zoop-quarble-20261219-010203-2.png", "zoop-quarble-20261219-010203-3.png"}) {
        const ScreenshotResult shot = saveScreenshot(picture, 1, folder.path().string(),
                                                     "zoop-quarble", time);
        EXPECT_TRUE(shot.saved) << shot.message;
        EXPECT_EQ(shot.path, (folder.path() / expected).string());
        EXPECT_EQ(decodePng(contents(shot.path)), picture);
    }
    EXPECT_EQ(contents(folder.path() / first), "the player's own file");
}

TEST(Screenshot, AFolderThatCannotBeWrittenIsReportedAndPlayGoesOn) {
    RomFolder folder(true);
    folder.writeFile("a-file", "");
    struct Case {
        const char* name;
        fs::path pictures;
        bool skipAsRoot;  // the superuser writes into a read-only folder
    };
    const fs::path readOnly = folder.path() / "read-only";
    fs::create_directory(readOnly);
    // Read and execute without write: the folder can be opened and listed, but no file can be
    // created in it.
    fs::permissions(readOnly, fs::perms::owner_read | fs::perms::owner_exec);
    // The two cases fail at different steps: under a regular file the folder itself cannot be
    // made, while the read-only folder exists but takes no new file.
    const Case cases[] = {
        {"a file in the way", folder.path() / "a-file" / "Pictures", false},
        {"a read-only folder", readOnly, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        if (test.skipAsRoot && geteuid() == 0) continue;
        HeadlessHost host({.frameLimit = 10});
        host.postAfterFrame(3, HeadlessHost::keyDown(kKeyF12));
        TestBoard board;
        ::testing::internal::CaptureStderr();
        ASSERT_EQ(runTestProgram(host, board, testProgram, shotsInto(test.pictures, 1, {})), 0);
        const std::string said = ::testing::internal::GetCapturedStderr();
        EXPECT_EQ(said.rfind("Zoop Test: screenshot not saved: ", 0), 0u) << said;
        // The message has to say where the shot was meant to go; only the test folder's path is
        // looked for, as the rest of the wording depends on the failure.
        EXPECT_NE(said.find(folder.path().string()), std::string::npos) << said;
        EXPECT_EQ(host.framesDrawn(), 10u);  // play went on
    }
}

}  // namespace
}  // namespace zoop
