// Arbitrary bytes as a bitmap for the Win32 decoder's check of what the GDI will read
// (shell/host/win32/dib_layout.h). A bitmap it lets through is then read as the GDI
// reads it, from copies of exactly the parts the decoder hands over: the information
// header with its masks and colour table (as many colours as the header says) from the
// copy of the bytes before the pixels, the pixel bytes the header promises from the
// rest; reading past either is the sanitizer's to find. A refusal says why.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "shell/host/win32/dib_layout.h"

namespace {

uint32_t little32(const uint8_t* p) {
    return uint32_t{p[0]} | uint32_t{p[1]} << 8 | uint32_t{p[2]} << 16 | uint32_t{p[3]} << 24;
}

[[noreturn]] void fault(const char* what) {
    std::fprintf(stderr, "readDibLayout: %s\n", what);
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::span<const uint8_t> bytes(data, size);
    zoop::DibLayout layout;
    std::string error;
    if (!zoop::readDibLayout(bytes, layout, error)) {
        if (error.empty()) fault("refused without a reason");
        return 0;
    }
    if (layout.width < 1 || layout.width > zoop::DibLayout::kMaxSide || layout.height < 1 ||
        layout.height > zoop::DibLayout::kMaxSide) {
        fault("a size no picture has");
    }
    constexpr size_t kFileHeader = zoop::DibLayout::kFileHeaderBytes;
    if (layout.pixelOffset != kFileHeader + layout.infoBytes) fault("the parts overlap");

    // The information the GDI is given, in a buffer of its own size.
    const std::vector<uint8_t> info(data + kFileHeader, data + kFileHeader + layout.infoBytes);
    const uint32_t headerBytes = little32(info.data());
    const uint16_t bitCount = static_cast<uint16_t>(info[14] | info[15] << 8);
    const uint32_t compression = little32(info.data() + 16);
    const uint32_t coloursUsed = little32(info.data() + 32);
    const size_t colours = coloursUsed != 0 ? coloursUsed
                           : bitCount <= 8  ? size_t{1} << bitCount
                                            : 0;
    const size_t masks = compression == 3 && headerBytes == 40 ? 12 : 0;
    uint32_t sum = 0;
    for (size_t at = 0; at < headerBytes + masks + colours * 4; ++at) sum += info.at(at);

    // The pixels the GDI reads: every row whole, or the compressed size stated.
    const std::vector<uint8_t> pixels(data + layout.pixelOffset, data + size);
    const size_t rowBytes = (static_cast<size_t>(layout.width) * bitCount + 31) / 32 * 4;
    const bool packed = compression == 1 || compression == 2;
    const size_t read = packed ? little32(info.data() + 20) : rowBytes * layout.height;
    if (read != layout.pixelBytes) fault("the pixel bytes are not what the header promises");
    for (size_t at = 0; at < read; ++at) sum += pixels.at(at);
    (void)sum;
    return 0;
}
