// F12's picture: the PNG writer and the screenshot's path. A picture of any size and
// pixels, at any scale, encoded and decoded again by libpng, is the picture, every
// pixel a scale x scale block. Saved into a folder where links (to a file that must
// stay as it is), folders, FIFOs and files stand at the names it would take, and
// where the folder itself may lie behind a link or below a file: a screenshot is
// either saved as a new regular file in that folder, holding exactly the picture, or
// not saved and said why; nothing that was there changes, and no other file appears.
#include <png.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <system_error>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "fuzz/rom_set_fuzz.h"
#include "fuzz/scratch_folder.h"
#include "raster/png_writer.h"
#include "shell/screenshot.h"

namespace {

namespace fs = std::filesystem;
using zoop::Surface;
using zoop::fuzz::fault;
using zoop::fuzz::FuzzInput;

constexpr int kMaxSide = 40;
constexpr int kMaxScale = 9;
constexpr const char* kVictimText = "the player's own file";

// The picture the bytes decode to, or a message of why not.
bool decodesTo(const std::string& png, const Surface& picture, int scale, std::string& why) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size())) {
        why = std::string("libpng: ") + image.message;
        return false;
    }
    image.format = PNG_FORMAT_RGB;
    if (image.width != static_cast<png_uint_32>(picture.width() * scale) ||
        image.height != static_cast<png_uint_32>(picture.height() * scale)) {
        why = "the size is " + std::to_string(image.width) + " x " + std::to_string(image.height);
        png_image_free(&image);
        return false;
    }
    std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) {
        why = std::string("libpng: ") + image.message;
        return false;
    }
    for (png_uint_32 y = 0; y < image.height; ++y) {
        for (png_uint_32 x = 0; x < image.width; ++x) {
            const uint8_t* p = &rgb[(static_cast<size_t>(y) * image.width + x) * 3];
            const uint32_t got = (uint32_t{p[0]} << 16) | (uint32_t{p[1]} << 8) | p[2];
            const uint32_t want = picture.row(static_cast<int>(y) / scale)[x / scale] & 0xFFFFFF;
            if (got != want) {
                why = "pixel " + std::to_string(x) + "," + std::to_string(y);
                return false;
            }
        }
    }
    return true;
}

std::string contents(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What stands at each path under the scratch folder: its kind and, for a file, its bytes.
std::map<std::string, std::string> survey(const fs::path& root) {
    std::map<std::string, std::string> seen;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(root, error); !error && it != fs::end(it);
         it.increment(error)) {
        const fs::file_status status = it->symlink_status();
        std::string what = std::to_string(static_cast<int>(status.type()));
        if (status.type() == fs::file_type::regular) what += ":" + contents(it->path());
        if (status.type() == fs::file_type::symlink)
            what += ":" + fs::read_symlink(it->path()).string();
        seen[fs::relative(it->path(), root).string()] = what;
    }
    return seen;
}

void plant(int kind, const fs::path& at, const fs::path& victim) {
    std::error_code ignored;
    switch (kind % 5) {
    case 0: fs::create_symlink(victim, at, ignored); break;
    case 1: fs::create_directory(at, ignored); break;
    case 2: mkfifo(at.c_str(), 0600); break;
    case 3: std::ofstream(at) << "an older screenshot"; break;
    default: fs::create_symlink(at.string() + ".nowhere", at, ignored); break;
    }
}

void screenshot(FuzzInput& in, const Surface& picture, int factor) {
    const zoop::fuzz::InScratchFolder scratch;
    const fs::path root = fs::current_path();
    const fs::path victim = root / "victim";
    std::ofstream(victim) << kVictimText;
    // The pictures folder: made, missing, behind a link, below a file, or a FIFO.
    fs::path folder = root / "Pictures";
    switch (in.byte() % 6) {
    case 0: fs::create_directory(folder); break;
    case 1: break;  // made by the screenshot
    case 2:
        fs::create_directory(root / "elsewhere");
        fs::create_directory_symlink(root / "elsewhere", folder);
        break;
    case 3:
        std::ofstream(root / "a-file") << "not a folder";
        folder = root / "a-file" / "Pictures";
        break;
    case 4: mkfifo(folder.c_str(), 0600); break;
    default: folder = root / "deep" / "er" / "Pictures"; break;
    }
    std::tm time{};
    time.tm_year = in.word() - 1900;
    time.tm_mon = in.byte() % 12;
    time.tm_mday = 1 + in.byte() % 31;
    time.tm_hour = in.byte() % 24;
    time.tm_min = in.byte() % 60;
    time.tm_sec = in.byte() % 61;
    const std::string command = "zoop-quarble";
    // Things at the names the screenshot would take, one attempt after another.
    std::error_code error;
    if (fs::is_directory(folder, error)) {
        for (int attempt = 1, planted = in.byte() % 6; attempt <= planted; ++attempt) {
            plant(in.byte(), folder / zoop::screenshotFileName(command, time, attempt), victim);
        }
    }
    const auto before = survey(root);
    const zoop::ScreenshotResult result = zoop::saveScreenshot(picture, factor, folder.string(),
                                                               command, time);
    auto after = survey(root);
    if (contents(victim) != kVictimText) fault("the file behind a link was written");
    if (!result.saved) {
        if (result.message.empty()) fault("not saved, and not said why");
        // Only the folders it made may have appeared.
        for (const auto& [path, what] : after) {
            if (!before.count(path) &&
                what != std::to_string(static_cast<int>(fs::file_type::directory))) {
                fault("not saved, yet " + path + " appeared");
            }
        }
        return;
    }
    struct stat info {};
    if (lstat(result.path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
        fault("saved as " + result.path + ", which is no regular file");
    }
    if (fs::path(result.path).parent_path() != folder)
        fault("saved outside the folder: " + result.path);
    std::string why;
    if (!decodesTo(contents(result.path), picture, factor, why)) fault("the file saved: " + why);
    for (const auto& [path, what] : before) {
        const auto now = after.find(path);
        if (now == after.end() || now->second != what) fault(path + " changed");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const int width = 1 + in.byte() % kMaxSide;
    const int height = 1 + in.byte() % kMaxSide;
    const int scale = 1 + in.byte() % kMaxScale;
    const bool save = in.byte() & 1;
    Surface picture(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The top byte, which no picture uses, too.
            picture.row(y)[x] = static_cast<uint32_t>(in.word()) |
                                (static_cast<uint32_t>(in.word()) << 16);
        }
    }
    const std::string png = zoop::encodePng(picture, scale);
    std::string why;
    if (!decodesTo(png, picture, scale, why)) fault("the PNG written: " + why);
    if (save) screenshot(in, picture, scale);
    return 0;
}
