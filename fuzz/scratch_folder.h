// A folder of the fuzzer's own, made once under the temporary folder and removed at
// exit, emptied before each input: the ROM fuzzers write their files there and make it
// the current directory, as a program's folder is when it loads its set.
//
//     const std::filesystem::path& folder = zoop::fuzz::freshScratchFolder();
#pragma once

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

namespace zoop::fuzz {

inline const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path folder = [] {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zoop-fuzz-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("the scratch folder");
            std::abort();
        }
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(scratchFolder(), ignored);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// The scratch folder, emptied (links removed, not followed) and the current directory.
inline const std::filesystem::path& freshScratchFolder() {
    const std::filesystem::path& folder = scratchFolder();
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        std::error_code ignored;
        std::filesystem::permissions(
            entry.path(), std::filesystem::perms::owner_all,
            std::filesystem::perm_options::add | std::filesystem::perm_options::nofollow, ignored);
        std::filesystem::remove_all(entry.path(), ignored);
    }
    if (error || chdir(folder.c_str()) != 0) {
        std::perror("emptying the scratch folder");
        std::abort();
    }
    return folder;
}

}  // namespace zoop::fuzz
