// A build without zip archive support: no archive holds any ROM file.
#include "machine/rom_archive.h"

namespace zoop {

ArchiveRead readRomFromArchives(std::string_view, uint8_t*, long) { return {}; }

bool romArchivesSupported() { return false; }

}  // namespace zoop
