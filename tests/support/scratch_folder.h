// A scratch folder for a test: a fresh, empty folder of its own under the system's
// temporary folder, made the current directory for the life of the object (ROM files
// are read by relative name), then left and removed with all it holds.
//
//     ScratchFolder folder;
//     folder.writeFile("quarble.6E", std::string(4096, '\x01'));
//     folder.writeRom("quarble.6F", 4095, '\x02');  // a file one byte short
//     EXPECT_TRUE(board.loadRoms());
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <string_view>

namespace zoop::testing {

class ScratchFolder {
public:
    ScratchFolder() : previous(std::filesystem::current_path()) {
        // A name nobody has taken: create_directory fails on one that exists.
        const std::filesystem::path base = std::filesystem::temp_directory_path();
        std::random_device random;
        for (int attempt = 0; attempt < 100 && folder.empty(); ++attempt) {
            const std::filesystem::path candidate =
                base / ("zoop-test-" + std::to_string(random()) + std::to_string(random()));
            std::error_code error;
            if (std::filesystem::create_directory(candidate, error)) folder = candidate;
        }
        if (folder.empty()) {
            ADD_FAILURE() << "cannot make a scratch folder in " << base;
            return;
        }
        std::filesystem::current_path(folder);
    }
    ~ScratchFolder() {
        std::error_code ignored;
        std::filesystem::current_path(previous, ignored);
        if (folder.empty()) return;
        // A test may have taken the rights of a file away; give them back to remove it.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ignored)) {
            std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                         std::filesystem::perm_options::add, ignored);
        }
        std::filesystem::remove_all(folder, ignored);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    const std::filesystem::path& path() const { return folder; }

    // Writes bytes to a file of the folder (name relative to it), replacing it.
    void writeFile(const std::string& name, std::string_view bytes) const {
        std::ofstream out(folder / name, std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        EXPECT_TRUE(out) << "cannot write " << (folder / name);
    }

    // Writes a ROM file of `size` bytes, every one `fill`.
    void writeRom(const std::string& name, int size, char fill) const {
        writeFile(name, std::string(static_cast<size_t>(size), fill));
    }

private:
    std::filesystem::path previous;
    std::filesystem::path folder;
};

}  // namespace zoop::testing
