// zoop-romsplit: cuts an assembled program image into ROM files of one size.
//
//     zoop-romsplit IMAGE SIZE FILE...
//
// IMAGE must hold exactly SIZE bytes for each FILE; the first SIZE bytes go to the
// first FILE, and so on. Nothing is written unless the image is exactly that long.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

int fail(const std::string& message) {
    std::fprintf(stderr, "zoop-romsplit: %s\n", message.c_str());
    return 1;
}

bool parseSize(std::string_view text, long& size) {
    const char* end = text.data() + text.size();
    const auto [rest, error] = std::from_chars(text.data(), end, size);
    return error == std::errc() && rest == end && size > 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return fail("usage: zoop-romsplit IMAGE SIZE FILE...");
    const std::string imagePath = argv[1];
    long size = 0;
    if (!parseSize(argv[2], size)) {
        return fail("the file size must be a positive number of bytes, not '" +
                    std::string(argv[2]) + "'");
    }
    const std::vector<std::string> outputs(argv + 3, argv + argc);

    std::ifstream image(imagePath, std::ios::binary);
    if (!image) return fail("cannot open " + imagePath + ": " + std::strerror(errno));
    const std::vector<char> bytes((std::istreambuf_iterator<char>(image)),
                                  std::istreambuf_iterator<char>());
    if (image.bad()) return fail("cannot read " + imagePath);
    const long expected = size * static_cast<long>(outputs.size());
    if (static_cast<long>(bytes.size()) != expected) {
        return fail(imagePath + " holds " + std::to_string(bytes.size()) + " bytes; " +
                    std::to_string(outputs.size()) + " files of " + std::to_string(size) +
                    " need exactly " + std::to_string(expected));
    }

    for (size_t index = 0; index < outputs.size(); ++index) {
        std::ofstream out(outputs[index], std::ios::binary | std::ios::trunc);
        out.write(bytes.data() + static_cast<long>(index) * size, size);
        out.close();
        if (!out) return fail("cannot write " + outputs[index]);
    }
    return 0;
}
