// Writes a zip64 archive of COUNT entries for the load measurements: COUNT less the
// files given of one-byte filler entries, then the files (deflated) under "set/".
//   huge_zip_writer OUT.zip COUNT FILE...
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/support/zip_writer.h"

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: huge_zip_writer OUT.zip COUNT FILE...\n");
        return 2;
    }
    const long count = std::strtol(argv[2], nullptr, 10);
    const int files = argc - 3;
    zoop::testing::ZipWriter zip(argv[1], /*zip64=*/true);
    for (long i = 0; i < count - files; ++i) {
        zip.add("filler/" + std::to_string(i), "x", /*stored=*/true);
    }
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        const std::string bytes{std::istreambuf_iterator<char>(in), {}};
        zip.add("set/" + std::filesystem::path(argv[i]).filename().string(), bytes);
    }
    return 0;
}
