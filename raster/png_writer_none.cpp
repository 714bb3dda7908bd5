// The PNG writer of a build without zlib (the web page's, which saves no screenshots):
// it writes nothing.
#include "raster/png_writer.h"

namespace zoop {

std::string encodePng(const uint32_t*, int, int, PngColours, int) { return {}; }

std::string encodePng(const Surface&, int) { return {}; }

bool writePngFile(const std::string& path, int, int, const uint32_t*, PngColours,
                  std::string& error) {
    error = path + ": this build writes no PNG files";
    return false;
}

bool writePngFile(const std::string& path, const Surface&, int, std::string& error) {
    error = path + ": this build writes no PNG files";
    return false;
}

}  // namespace zoop
