// ROM files inside zip archives, read with libzip.
#include <zip.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "machine/rom_archive.h"

namespace zoop {

namespace {

namespace fs = std::filesystem;

char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (foldAscii(a[i]) != foldAscii(b[i])) return false;
    }
    return true;
}

bool endsWithZip(const std::string& name) {
    // The name must be longer than the suffix, so a file called just ".zip" is not taken.
    return name.size() > 4 &&
           sameIgnoringCase(std::string_view(name).substr(name.size() - 4), ".zip");
}

// The zip archives of the current directory, in byte order of their names.
std::vector<std::string> archivesHere() {
    std::vector<std::string> archives;
    std::error_code error;
    // A failed increment sets error and ends the loop, keeping the names found so far. typeError
    // is separate, so an entry whose type cannot be read is only skipped.
    for (fs::directory_iterator it(".", error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        std::error_code typeError;
        if (endsWithZip(name) && it->is_regular_file(typeError)) archives.push_back(name);
    }
    std::sort(archives.begin(), archives.end());
    return archives;
}

struct ArchiveCloser {
    // zip_discard closes the archive without writing anything back, which suits one opened only
    // for reading.
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
    void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;
using Entry = std::unique_ptr<zip_file_t, EntryCloser>;

std::string openError(int code) {
    zip_error_t error;
    zip_error_init_with_code(&error, code);
    // The text is copied into a string before zip_error_fini, which may release what the pointer
    // refers to.
    std::string text = zip_error_strerror(&error);
    zip_error_fini(&error);
    return text;
}

// The index of the entry named tableName (its last path part, any case; the exact
// spelling first, else the least name in byte order), or -1.
zip_int64_t findEntry(zip_t* archive, std::string_view tableName) {
    zip_int64_t found = -1;
    std::string foundName;
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        // ZIP_FL_ENC_RAW gives the stored bytes unconverted, so the comparisons below are byte for
        // byte.
        const char* fullName = zip_get_name(archive, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW);
        if (fullName == nullptr) continue;
        std::string_view name(fullName);
        if (name.empty() || name.back() == '/') continue;  // a folder
        if (const size_t slash = name.find_last_of('/'); slash != std::string_view::npos) {
            name = name.substr(slash + 1);
        }
        if (!sameIgnoringCase(name, tableName)) continue;
        // An exact spelling ends the search at once, even after another was noted. Without one,
        // "ROM.6e" wins over "Rom.6e" for "rom.6e", as 'O' sorts before 'o'.
        if (name == tableName) return i;
        if (found < 0 || name < foundName) {
            found = i;
            foundName = name;
        }
    }
    return found;
}

}  // namespace

// Goes through the archives in name order until one holds the name in any spelling, and that
// archive decides the result: if its entry fails, the problem is noted and no later archive is
// tried. An archive that does not open is noted and passed over. got is set only after the checks,
// so on a failure the buffer may already hold bytes that the result does not count.
ArchiveRead readRomFromArchives(std::string_view tableName, uint8_t* buffer, long capacity) {
    ArchiveRead result;
    if (tableName.empty() || capacity < 0) return result;
    // Problems from several archives end up in one string, joined with "; ".
    auto note = [&result](const std::string& text) {
        if (!result.problem.empty()) result.problem += "; ";
        result.problem += text;
    };
    const std::string wanted(tableName);
    for (const std::string& archiveName : archivesHere()) {
        int code = 0;
        // The archive's directory is checked against its entries before anything is read.
        Archive archive(zip_open(archiveName.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &code));
        if (!archive) {
            note(archiveName + " is not a readable zip archive (" + openError(code) + ")");
            continue;
        }
        const zip_int64_t index = findEntry(archive.get(), tableName);
        if (index < 0) continue;
        const std::string where = wanted + " in " + archiveName;

        zip_stat_t info;
        zip_stat_init(&info);
        // The size is needed below to tell a whole entry from one cut off at capacity, so an entry
        // without a known size is refused.
        if (zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &info) != 0 ||
            !(info.valid & ZIP_STAT_SIZE)) {
            note(where + ": " + zip_strerror(archive.get()));
            return result;
        }
        // Declared after archive, so it is closed first when the scope ends.
        Entry entry(zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(index), 0));
        if (!entry) {
            note(where + " cannot be read (" + zip_strerror(archive.get()) + ")");
            return result;
        }
        long got = 0;
        // zip_fread may give fewer bytes than asked for, so it is called until the buffer is full
        // or the entry ends.
        while (got < capacity) {
            const zip_int64_t read = zip_fread(entry.get(), buffer + got,
                                               static_cast<zip_uint64_t>(capacity - got));
            if (read < 0) {
                note(where + " is damaged (" + zip_file_strerror(entry.get()) + ")");
                return result;
            }
            if (read == 0) break;
            got += static_cast<long>(read);
        }
        // An entry read to its end is checked to end where its size says, with the
        // right checksum; a longer one, like a longer file, gives only its first bytes.
        if (info.size <= static_cast<zip_uint64_t>(capacity)) {
            // When 4096 bytes fill a 4096-byte buffer, the loop above leaves before it meets the
            // end of the entry; this extra read makes libzip reach it and compare the checksum. An
            // entry of 8192 bytes skips this block and gives got = 4096.
            uint8_t beyond = 0;
            const zip_int64_t more = zip_fread(entry.get(), &beyond, 1);
            if (more < 0) {
                note(where + " is damaged (" + zip_file_strerror(entry.get()) + ")");
                return result;
            }
            if (more > 0 || static_cast<zip_uint64_t>(got) != info.size) {
                note(where + " does not hold the " + std::to_string(info.size) +
                     " bytes its size field says");
                return result;
            }
        }
        result.got = got;
        return result;
    }
    return result;
}

bool romArchivesSupported() { return true; }

}  // namespace zoop
