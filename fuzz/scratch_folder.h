// A folder of the fuzzer's own, made once under the temporary folder (named after the
// process, and removed by a later fuzzer once the process has ended), emptied before
// each input: the ROM fuzzers write their files there and make it the current
// directory, as a program's folder is when it loads its set, until the input is done
// (libFuzzer's own relative paths then mean what they meant).
//
//     zoop::fuzz::InScratchFolder folder;  // empty, and the current directory
#pragma once

#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

namespace zoop::fuzz {

// libFuzzer ends its process without running exit handlers: each fuzzer removes the
// scratch folders of its own user that fuzzers now ended left behind.
inline void removeLeftScratchFolders(const std::filesystem::path& temporary) {
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(temporary, error)) {
        const std::string name = entry.path().filename().string();
        constexpr std::string_view kPrefix = "zoop-fuzz-";
        if (name.rfind(kPrefix, 0) != 0) continue;
        const long pid = std::strtol(name.c_str() + kPrefix.size(), nullptr, 10);
        struct stat info {};
        if (pid <= 0 || lstat(entry.path().c_str(), &info) != 0 || !S_ISDIR(info.st_mode) ||
            info.st_uid != getuid() || kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH) {
            continue;
        }
        std::error_code ignored;
        std::filesystem::remove_all(entry.path(), ignored);
    }
}

inline const std::filesystem::path& scratchFolder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path temporary = std::filesystem::temp_directory_path();
        removeLeftScratchFolders(temporary);
        std::string pattern =
            (temporary / ("zoop-fuzz-" + std::to_string(getpid()) + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) == nullptr) {
            std::perror("the scratch folder");
            std::abort();
        }
        return std::filesystem::path(pattern);
    }();
    return folder;
}

// The scratch folder, emptied (links removed, not followed) and the current directory
// for the object's life.
class InScratchFolder {
public:
    InScratchFolder() : before(std::filesystem::current_path()) {
        const std::filesystem::path& folder = scratchFolder();
        std::error_code error;
        for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
            std::error_code ignored;
            std::filesystem::remove_all(entry.path(), ignored);
        }
        if (error || chdir(folder.c_str()) != 0) {
            std::perror("emptying the scratch folder");
            std::abort();
        }
    }
    ~InScratchFolder() {
        if (chdir(before.c_str()) != 0) std::perror("leaving the scratch folder");
    }
    InScratchFolder(const InScratchFolder&) = delete;
    InScratchFolder& operator=(const InScratchFolder&) = delete;

private:
    const std::filesystem::path before;
};

}  // namespace zoop::fuzz
