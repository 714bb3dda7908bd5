// A build that reads no zip archives (ZOOP_ROM_ZIPS=OFF): every archive is refused.
#include "machine/zip/zip_archive.h"

namespace zoop {

bool ZipArchive::supported() { return false; }

bool ZipArchive::fail(std::string text) {
    problem = std::move(text);
    return false;
}

bool ZipArchive::open(const std::filesystem::path&) { return fail("zip archives are not read"); }

bool ZipArchive::forEachEntry(const std::function<bool(const ZipEntry&)>&, const StopCheck&) {
    return fail("zip archives are not read");
}

long ZipArchive::read(const ZipEntry&, uint8_t*, long, const StopCheck&) {
    return fail("zip archives are not read"), -1;
}

}  // namespace zoop
