// Finding a ROM file in the current directory whatever the case of its name.
//
// ROM tables spell their names one way ("quarble.6E"), while users keep the files as
// they came, often all in lower or upper case. findRomFile() turns a table's name into
// the name to open: the name itself when a regular file of that exact name exists,
// else a regular file whose name differs only in the case of ASCII letters (the first
// in byte order when there are several), else the name unchanged, so that opening it
// fails as it would have. A name with a directory part is used as given.
//
//     const std::filesystem::path onDisk = findRomFile("quarble.6E");  // "quarble.6e"
#pragma once

#include <filesystem>
#include <string_view>

namespace zoop {

std::filesystem::path findRomFile(std::string_view tableName);

}  // namespace zoop
