#include "machine/rom_file_lookup.h"

#include <string>
#include <system_error>

namespace zoop {

namespace {

namespace fs = std::filesystem;

template <typename Char>
Char foldAscii(Char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<Char>(c - 'A' + 'a') : c;
}

// Compares a directory entry's own name with a table's name, folding only the ASCII
// letters; any other character must match exactly.
bool sameNameIgnoringCase(const fs::path::string_type& entryName, std::string_view tableName) {
    if (entryName.size() != tableName.size()) return false;
    for (size_t i = 0; i < tableName.size(); ++i) {
        const auto wanted = static_cast<unsigned char>(tableName[i]);
        if (foldAscii(entryName[i]) != foldAscii(static_cast<fs::path::value_type>(wanted))) {
            return false;
        }
    }
    return true;
}

}  // namespace

fs::path findRomFile(std::string_view tableName) {
    const fs::path asGiven{std::string(tableName)};
    std::error_code error;
    if (tableName.empty() || asGiven.has_parent_path() || fs::is_regular_file(asGiven, error)) {
        return asGiven;
    }
    // Directory order is arbitrary; taking the least name keeps the choice the same
    // from run to run when several spellings are present.
    fs::path found;
    for (fs::directory_iterator it(".", error), end; !error && it != end; it.increment(error)) {
        const fs::path name = it->path().filename();
        if (!sameNameIgnoringCase(name.native(), tableName)) continue;
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) continue;  // follows links, like open()
        if (found.empty() || name.native() < found.native()) found = name;
    }
    return found.empty() ? asGiven : found;
}

}  // namespace zoop
