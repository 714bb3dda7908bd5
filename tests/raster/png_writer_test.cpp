// The one PNG writer, read back with libpng: RGB and RGBA pictures at several scales,
// a picture large enough for several IDAT chunks, deflated far below its raw size,
// what it refuses, and a file it cannot write said with its path.
#include "raster/png_writer.h"

#include <png.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zoop {
namespace {

struct Decoded {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> pixels;  // 0xAARRGGBB
};

// libpng's reading of the bytes, as 0xAARRGGBB words; width 0 when it refuses them.
Decoded decode(const std::string& bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
    image.format = PNG_FORMAT_BGRA;  // little-endian 0xAARRGGBB words
    Decoded decoded{static_cast<int>(image.width), static_cast<int>(image.height), {}};
    decoded.pixels.resize(static_cast<size_t>(decoded.width) * decoded.height);
    if (!png_image_finish_read(&image, nullptr, decoded.pixels.data(), 0, nullptr)) return {};
    return decoded;
}

// A picture whose every pixel differs from its neighbours, alpha too.
std::vector<uint32_t> pattern(int width, int height) {
    std::vector<uint32_t> pixels;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            pixels.push_back(static_cast<uint32_t>((x * 37 + y * 11) & 0xFF) << 24 |
                             static_cast<uint32_t>(x * 7) << 16 |
                             static_cast<uint32_t>(y * 5) << 8 | static_cast<uint32_t>(x ^ y));
        }
    }
    return pixels;
}

TEST(PngWriter, LibpngReadsEveryPixelBackAtEveryScale) {
    struct Case {
        int width, height, scale;
        PngColours colours;
    };
    for (const Case& c : {Case{1, 1, 1, PngColours::rgb}, Case{7, 3, 1, PngColours::rgba},
                          Case{5, 4, 3, PngColours::rgb}, Case{3, 5, 4, PngColours::rgba},
                          Case{224, 288, 2, PngColours::rgb}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height) + " at " +
                     std::to_string(c.scale));
        const std::vector<uint32_t> pixels = pattern(c.width, c.height);
        const Decoded got = decode(encodePng(pixels.data(), c.width, c.height, c.colours, c.scale));
        ASSERT_EQ(got.width, c.width * c.scale);
        ASSERT_EQ(got.height, c.height * c.scale);
        int wrong = 0;
        for (int y = 0; y < got.height; ++y) {
            for (int x = 0; x < got.width; ++x) {
                uint32_t want = pixels[static_cast<size_t>(y / c.scale) * c.width + x / c.scale];
                if (c.colours == PngColours::rgb) want |= 0xFF000000u;  // opaque
                if (got.pixels[static_cast<size_t>(y) * got.width + x] != want) ++wrong;
            }
        }
        EXPECT_EQ(wrong, 0);
    }
}

TEST(PngWriter, ASurfaceIsWrittenDeflatedInSeveralChunks) {
    // A screenshot's size at the arcade's full size, of noise deflate cannot squeeze
    // much, in several IDAT chunks, and a flat one far below its raw size.
    Surface noise(224 * 4, 288 * 4);
    uint32_t seed = 1;
    for (int y = 0; y < noise.height(); ++y) {
        for (int x = 0; x < noise.width(); ++x) {
            seed = seed * 1103515245u + 12345u;
            noise.setPixel(x, y, seed >> 8);
        }
    }
    const std::string noisy = encodePng(noise, 1);
    EXPECT_GT(noisy.size(), size_t{1} << 20);
    const Decoded got = decode(noisy);
    ASSERT_EQ(got.width, noise.width());
    EXPECT_EQ(got.pixels[12345] & 0xFFFFFF,
              noise.row(12345 / noise.width())[12345 % noise.width()] & 0xFFFFFF);

    Surface flat(224, 288);
    flat.fill(0x102030);
    const std::string small = encodePng(flat, 3);
    const size_t raw = size_t{224 * 3 * 3 + 1} * 288 * 3;
    EXPECT_LT(small.size(), raw / 100);
    EXPECT_EQ(decode(small).width, 224 * 3);
}

TEST(PngWriter, NothingIsMadeOfNoPictureAndAFileItCannotWriteIsNamed) {
    const std::vector<uint32_t> pixels = pattern(2, 2);
    EXPECT_EQ(encodePng(Surface(), 1), "");
    EXPECT_EQ(encodePng(pixels.data(), 2, 2, PngColours::rgb, 0), "");
    EXPECT_EQ(encodePng(pixels.data(), 0, 2, PngColours::rgb), "");
    EXPECT_EQ(encodePng(nullptr, 2, 2, PngColours::rgb), "");
    // Larger than a PNG file's sides may be.
    EXPECT_EQ(encodePng(pixels.data(), 2, 2, PngColours::rgb, 0x40000000), "");

    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("png_writer_test." + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::string error;
    const std::string path = (folder / "picture.png").string();
    ASSERT_TRUE(writePngFile(path, 2, 2, pixels.data(), PngColours::rgba, error)) << error;
    std::ifstream in(path, std::ios::binary);
    EXPECT_EQ(decode({std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()}).width,
              2);
    const std::string nowhere = (folder / "no-folder" / "picture.png").string();
    EXPECT_FALSE(writePngFile(nowhere, 2, 2, pixels.data(), PngColours::rgb, error));
    EXPECT_EQ(error.rfind(nowhere + ": ", 0), 0u) << error;
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace zoop
