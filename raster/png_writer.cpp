#include "raster/png_writer.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string_view>
#include <vector>

namespace zoop {

namespace {

constexpr uint8_t kBitDepth = 8;
constexpr uint8_t kColourTypeRgb = 2;
constexpr uint8_t kColourTypeRgba = 6;
constexpr uint8_t kNoFilter = 0;
// The most data one IDAT chunk carries; a longer stream continues in the next.
constexpr size_t kIdatMax = size_t{1} << 20;
// The longest side a PNG file states (2^31 - 1) and the longest row we deflate at once.
constexpr uint64_t kMaxSide = 0x7FFFFFFF;
constexpr uint64_t kMaxRowBytes = std::numeric_limits<uInt>::max() / 2;

void putBigEndian(std::string& out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

void putChunk(std::string& out, std::string_view type, std::string_view data) {
    putBigEndian(out, static_cast<uint32_t>(data.size()));
    const size_t typeAt = out.size();
    out += type;
    out += data;
    const auto* typed = reinterpret_cast<const Bytef*>(out.data() + typeAt);
    putBigEndian(out, static_cast<uint32_t>(crc32(crc32(0, nullptr, 0), typed,
                                                  static_cast<uInt>(out.size() - typeAt))));
}

// Deflates the rows into a zlib stream: each source row is turned into bytes once and
// given to deflate scale times.
class RowDeflater {
public:
    RowDeflater() { ready = deflateInit(&stream, Z_DEFAULT_COMPRESSION) == Z_OK; }
    ~RowDeflater() {
        if (ready) deflateEnd(&stream);
    }
    RowDeflater(const RowDeflater&) = delete;
    RowDeflater& operator=(const RowDeflater&) = delete;

    bool add(const std::vector<uint8_t>& row) { return run(row.data(), row.size(), Z_NO_FLUSH); }
    bool finish() { return run(nullptr, 0, Z_FINISH); }
    const std::string& output() const { return deflated; }
    bool isReady() const { return ready; }

private:
    bool run(const uint8_t* bytes, size_t size, int flush) {
        stream.next_in = const_cast<Bytef*>(bytes);  // zlib reads, never writes, its input
        stream.avail_in = static_cast<uInt>(size);
        Bytef out[16384];
        for (;;) {
            stream.next_out = out;
            stream.avail_out = sizeof out;
            const int status = deflate(&stream, flush);
            if (status == Z_STREAM_ERROR) return false;
            deflated.append(reinterpret_cast<const char*>(out), sizeof out - stream.avail_out);
            if (flush == Z_FINISH ? status == Z_STREAM_END : stream.avail_in == 0) return true;
        }
    }

    z_stream stream{};
    bool ready = false;
    std::string deflated;
};

}  // namespace

std::string encodePng(const uint32_t* pixels, int width, int height, PngColours colours,
                      int scale) {
    if (pixels == nullptr || width < 1 || height < 1 || scale < 1) return {};
    const uint64_t outWidth = static_cast<uint64_t>(width) * static_cast<uint64_t>(scale);
    const uint64_t outHeight = static_cast<uint64_t>(height) * static_cast<uint64_t>(scale);
    const bool alpha = colours == PngColours::rgba;
    const uint64_t channels = alpha ? 4 : 3;
    if (outWidth > kMaxSide || outHeight > kMaxSide || 1 + outWidth * channels > kMaxRowBytes) {
        return {};
    }

    RowDeflater deflater;
    if (!deflater.isReady()) return {};
    std::vector<uint8_t> row(static_cast<size_t>(1 + outWidth * channels));
    row[0] = kNoFilter;
    for (int y = 0; y < height; ++y) {
        const uint32_t* source = pixels + static_cast<size_t>(y) * static_cast<size_t>(width);
        uint8_t* out = row.data() + 1;
        for (int x = 0; x < width; ++x) {
            const uint32_t colour = source[x];
            for (int copy = 0; copy < scale; ++copy) {
                *out++ = static_cast<uint8_t>(colour >> 16);
                *out++ = static_cast<uint8_t>(colour >> 8);
                *out++ = static_cast<uint8_t>(colour);
                if (alpha) *out++ = static_cast<uint8_t>(colour >> 24);
            }
        }
        for (int copy = 0; copy < scale; ++copy) {
            if (!deflater.add(row)) return {};
        }
    }
    if (!deflater.finish()) return {};

    std::string header;
    putBigEndian(header, static_cast<uint32_t>(outWidth));
    putBigEndian(header, static_cast<uint32_t>(outHeight));
    // 8 bits a channel, deflate, adaptive filtering's method, no interlace.
    header += {static_cast<char>(kBitDepth),
               static_cast<char>(alpha ? kColourTypeRgba : kColourTypeRgb), '\0', '\0', '\0'};

    std::string png = "\x89PNG\r\n\x1A\n";
    putChunk(png, "IHDR", header);
    const std::string_view data = deflater.output();
    for (size_t at = 0; at < data.size(); at += kIdatMax)
        putChunk(png, "IDAT", data.substr(at, kIdatMax));
    putChunk(png, "IEND", "");
    return png;
}

std::string encodePng(const Surface& surface, int scale) {
    if (surface.empty()) return {};
    return encodePng(surface.row(0), surface.width(), surface.height(), PngColours::rgb, scale);
}

namespace {

bool writeBytes(const std::string& path, const std::string& bytes, std::string& error) {
    if (bytes.empty()) {
        error = path + ": no picture to write";
        return false;
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) {
        error = path + ": " + std::strerror(errno);
        return false;
    }
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    if (std::fclose(file) != 0 || !written) {
        error = path + ": the PNG file could not be written";
        return false;
    }
    return true;
}

}  // namespace

bool writePngFile(const std::string& path, int width, int height, const uint32_t* pixels,
                  PngColours colours, std::string& error) {
    return writeBytes(path, encodePng(pixels, width, height, colours), error);
}

bool writePngFile(const std::string& path, const Surface& surface, int scale, std::string& error) {
    return writeBytes(path, encodePng(surface, scale), error);
}

}  // namespace zoop
