// Every listed board's demo ROM set under zoop-run with scripted keys: the last
// picture must equal the stored one exactly, and the memory image must hold what the
// script implies. The cases live in tests/golden/<board>/<case>/ (see the README
// here); with ZOOP_REBASELINE=1 a differing picture is rewritten instead of failing.
// One test per board of boards/boards.list; CTest runs each as golden.<board>.
#include <gtest/gtest.h>
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Runs each board's cases through an external emulator process and judges the files it leaves
// behind. The board name selects a folder, caseFolders finds the cases in it, and readCase turns
// each case.txt into keys, a frame count and memory checks. The test then builds a shell command
// from these, runs it, and compares first the memory dump, then the picture. Results go to a
// separate output folder per board and case, so the stored pictures change only when rebaselining.
struct MemoryCheck {
    int address;
    int size;  // 1 or 2 bytes, little-endian
    int value;
    std::string reason;
};

// The boards of boards/boards.list, as CMake passes them: "quarble,trovel".
std::vector<std::string> listedBoards() {
    std::vector<std::string> boards;
    // Names are split at commas and not trimmed, so a stray space would end up in the folder path,
    // the command and the test name.
    std::istringstream list(ZOOP_GOLDEN_BOARDS);
    std::string board;
    while (std::getline(list, board, ',')) boards.push_back(board);
    return boards;
}

struct GoldenCase {
    std::string name;
    std::string keys;
    int frames = 0;
    std::vector<MemoryCheck> checks;
};

// Base 0 lets the prefix choose: "0x10" is 16, "10" is 10 and "010" is octal 8. Text that does not
// start with a number makes std::stol throw.
int parseNumber(const std::string& text) { return static_cast<int>(std::stol(text, nullptr, 0)); }

// Reads case.txt; a line it cannot read fails the test with the line.
GoldenCase readCase(const fs::path& folder) {
    GoldenCase golden;
    golden.name = folder.filename().string();
    std::ifstream file(folder / "case.txt");
    // The ASSERT macros need a function returning void, so this records the failure and carries
    // on. An unreadable file then also fails the frame count check below.
    EXPECT_TRUE(file) << "cannot read " << (folder / "case.txt");
    std::string line;
    while (std::getline(file, line)) {
        std::istringstream words(line);
        std::string item;
        if (!(words >> item) || item[0] == '#') continue;
        if (item == "keys") {
            std::getline(words >> std::ws, golden.keys);
        } else if (item == "frames") {
            words >> golden.frames;
        } else if (item == "byte" || item == "word") {
            std::string address, value;
            words >> address >> value;
            MemoryCheck check{parseNumber(address), item == "byte" ? 1 : 2, parseNumber(value), ""};
            std::getline(words >> std::ws, check.reason);
            golden.checks.push_back(check);
        } else {
            ADD_FAILURE() << golden.name << ": cannot read the line '" << line << "'";
        }
    }
    EXPECT_GT(golden.frames, 0) << golden.name << ": no frame count";
    return golden;
}

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgb;
    // Width and height take part too, so equal bytes in a different shape do not match.
    bool operator==(const Picture&) const = default;
};

bool readPng(const fs::path& path, Picture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // Set after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which depends on it. libpng converts to 3 bytes per pixel, so a palette file
    // and an RGB file can compare equal.
    image.format = PNG_FORMAT_RGB;
    picture.width = static_cast<int>(image.width);
    picture.height = static_cast<int>(image.height);
    picture.rgb.resize(PNG_IMAGE_SIZE(image));
    const bool ok = png_image_finish_read(&image, nullptr, picture.rgb.data(), 0, nullptr) != 0;
    png_image_free(&image);
    return ok;
}

std::string frameFileName(int frame) {
    std::ostringstream name;
    // Four digits is a minimum width: frame 60 gives frame_0060.png, frame 12345 gives
    // frame_12345.png.
    name << "frame_" << std::setw(4) << std::setfill('0') << frame << ".png";
    return name.str();
}

std::vector<fs::path> caseFolders(const fs::path& boardFolder) {
    std::vector<fs::path> folders;
    std::error_code error;
    // With the error code, a missing board folder yields an empty list instead of an exception,
    // and the test reports that there are no cases.
    for (const auto& entry : fs::directory_iterator(boardFolder, error)) {
        if (entry.is_directory() && fs::exists(entry.path() / "case.txt")) {
            folders.push_back(entry.path());
        }
    }
    // Directory order is unspecified; sorting keeps the run order the same everywhere.
    std::sort(folders.begin(), folders.end());
    return folders;
}

class Golden : public ::testing::TestWithParam<std::string> {};

TEST_P(Golden, DemoPicturesAndMemoryFollowTheKeyScripts) {
    const std::string board = GetParam();
    const fs::path boardFolder = fs::path(ZOOP_GOLDEN_DIR) / board;
    const std::vector<fs::path> folders = caseFolders(boardFolder);
    ASSERT_FALSE(folders.empty()) << "no cases in " << boardFolder;
    // Only the variable's presence counts, so even ZOOP_REBASELINE=0 turns this on.
    const bool rebaseline = std::getenv("ZOOP_REBASELINE") != nullptr;

    for (const fs::path& folder : folders) {
        const GoldenCase golden = readCase(folder);
        SCOPED_TRACE(golden.name);
        const fs::path out = fs::path(ZOOP_GOLDEN_OUT) / board / golden.name;
        fs::create_directories(out);
        const fs::path picturePath = out / frameFileName(golden.frames);
        const fs::path dumpPath = out / "memory.bin";
        // Leftovers of an earlier run go first, or a run that wrote nothing could pass on old
        // files.
        fs::remove(picturePath);
        fs::remove(dumpPath);

        // Single quotes keep spaces and shell characters in the keys and paths intact, so none of
        // these may contain a single quote.
        const std::string command = std::string("'") + ZOOP_RUN + "' " + board + " --frames " +
                                    std::to_string(golden.frames) + " --keys '" + golden.keys +
                                    "' --png '" + picturePath.string() + "' --dump '" +
                                    dumpPath.string() + "' > '" + (out / "run.log").string() +
                                    "' 2>&1";
        // A failed run ends the whole test, skipping the board's remaining cases; a failed memory
        // check or picture does not.
        ASSERT_EQ(std::system(command.c_str()), 0) << command << "\nsee " << (out / "run.log");

        // The memory image after the last frame.
        std::ifstream dump(dumpPath, std::ios::binary);
        std::vector<uint8_t> memory((std::istreambuf_iterator<char>(dump)),
                                    std::istreambuf_iterator<char>());
        ASSERT_EQ(memory.size(), 0x10000u);
        for (const MemoryCheck& check : golden.checks) {
            int value = memory[static_cast<size_t>(check.address)];
            // The second byte is the high one: 0x34 followed by 0x12 gives 0x1234. A word's
            // address can therefore be 0xFFFE at most.
            if (check.size == 2) value |= memory[static_cast<size_t>(check.address + 1)] << 8;
            EXPECT_EQ(value, check.value)
                << "at 0x" << std::hex << check.address << std::dec << ": " << check.reason;
        }

        // The picture, pixel for pixel.
        Picture actual, expected;
        ASSERT_TRUE(readPng(picturePath, actual)) << "zoop-run wrote no picture";
        const fs::path expectedPath = folder / frameFileName(golden.frames);
        const bool haveExpected = readPng(expectedPath, expected);
        if (haveExpected && actual == expected) continue;
        // This also creates a picture that was not stored before. The memory checks have already
        // run, so rebaselining does not hide their failures.
        if (rebaseline) {
            fs::copy_file(picturePath, expectedPath, fs::copy_options::overwrite_existing);
            std::printf("rebaselined %s\n", expectedPath.c_str());
            continue;
        }
        ADD_FAILURE() << (haveExpected ? "the picture differs from " : "there is no picture ")
                      << expectedPath << "; this run's is " << picturePath
                      << " (ZOOP_REBASELINE=1 rewrites the stored one)";
    }
}

INSTANTIATE_TEST_SUITE_P(Boards, Golden, ::testing::ValuesIn(listedBoards()),
                         [](const ::testing::TestParamInfo<std::string>& param) {
                             // Names the test after its board instead of an index. GoogleTest
                             // requires these names to be unique and made of letters, digits and
                             // underscores.
                             return param.param;
                         });

}  // namespace
