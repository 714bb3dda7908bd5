#include "machine/rom_sources.h"

#include <algorithm>
#include <optional>
#include <system_error>

#include "machine/printable_text.h"
#include "machine/rom_file.h"
#include "machine/rom_file_lookup.h"

namespace zoop {

namespace {

namespace fs = std::filesystem;

constexpr int kFolderEntriesPerStopCheck = 4096;

char foldAscii(char c) { return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c; }

std::string folded(std::string_view name) {
    std::string key(name);
    for (char& c : key) c = foldAscii(c);
    return key;
}

// A folder entry's name as a lookup key: its bytes with ASCII letters in lower case;
// none for a name that cannot match a table's (a wide character beyond ASCII).
template <typename Char>
std::optional<std::string> folderKey(const std::basic_string<Char>& name) {
    std::string key;
    key.reserve(name.size());
    for (const Char c : name) {
        if (sizeof(Char) > 1 && static_cast<unsigned long>(c) > 0x7F) return std::nullopt;
        key += foldAscii(static_cast<char>(c));
    }
    return key;
}

bool endsWithZip(std::string_view key) {
    return key.size() > 4 && key.substr(key.size() - 4) == ".zip";
}

// An entry's name without its folders ("" for a folder).
std::string_view lastPartOf(std::string_view name) {
    const size_t slash = name.find_last_of('/');
    return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// What stands under a name that could not be read as a file, in words.
std::string whatIsAt(const fs::path& name) {
    std::error_code error;
    const fs::file_status own = fs::symlink_status(name, error);
    const fs::file_status target = fs::status(name, error);
    if (fs::is_symlink(own) && !fs::exists(target)) return "a link to nothing";
    if (fs::is_directory(target)) return "a folder";
    if (fs::is_fifo(target)) return "a FIFO";
    if (fs::is_regular_file(target)) return "a file that cannot be opened";
    if (fs::exists(target)) return "a device or socket";
    return "gone";
}

}  // namespace

RomSources::RomSources(const std::vector<std::string>& tableNames, StopCheck stopCheck)
    : stop(std::move(stopCheck)) {
    for (const std::string& name : tableNames) {
        if (name.empty() || fs::path(name).has_parent_path()) continue;
        // Names that differ only in case share one entry, and the last of them sets tableName.
        // After "A.6E" and "a.6e" the entry stands for "a.6e", so read("A.6E") fails its
        // comparison and takes the separate lookup.
        wanted.try_emplace(folded(name)).first->second.tableName = name;
    }
    listFolder();
}

void RomSources::listFolder() {
    std::error_code error;
    int seen = 0;
    for (fs::directory_iterator it(".", error), end; !error && it != end; it.increment(error)) {
        if (++seen % kFolderEntriesPerStopCheck == 0 && stop && stop()) return;
        const fs::path name = it->path().filename();
        const std::optional<std::string> key = folderKey(name.native());
        if (!key) continue;
        std::error_code typeError;
        if (ZipArchive::supported() && endsWithZip(*key)) {
            if (it->is_regular_file(typeError)) archives.push_back(name);
        }
        const auto found = wanted.find(*key);
        if (found != wanted.end()) found->second.inFolder.push_back(name);
    }
    std::sort(archives.begin(), archives.end(),
              [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
    for (auto& [key, w] : wanted) {
        const fs::path exact(w.tableName);
        std::sort(w.inFolder.begin(), w.inFolder.end(),
                  [&exact](const fs::path& a, const fs::path& b) {
                      if ((a == exact) != (b == exact)) return a == exact;
                      return a.native() < b.native();
                  });
    }
}

RomSources::Wanted* RomSources::wantedFor(std::string_view lastPart) {
    const auto found = wanted.find(folded(lastPart));
    return found == wanted.end() ? nullptr : &found->second;
}

void RomSources::consider(size_t archive, const ZipEntry& entry) {
    const std::string_view name = lastPartOf(entry.name);
    Wanted* w = wantedFor(name);
    if (w == nullptr) return;
    const bool exact = name == w->tableName;
    std::unique_ptr<ArchiveEntry>& slot = exact ? w->exactEntry : w->otherEntry;
    if (slot) {
        // An exact spelling: the first archive's. Another: the least in the first archive.
        if (exact || slot->archive != archive) return;
        if (!(name < lastPartOf(slot->name))) return;
    }
    slot = std::make_unique<ArchiveEntry>();
    slot->archive = archive;
    slot->name = std::string(entry.name);
    slot->entry = entry;
    slot->entry.name = slot->name;
}

void RomSources::forget(size_t archive) {
    for (auto& [key, w] : wanted) {
        if (w.exactEntry && w.exactEntry->archive == archive) w.exactEntry.reset();
        if (w.otherEntry && w.otherEntry->archive == archive) w.otherEntry.reset();
    }
}

void RomSources::indexArchives(std::vector<std::string>& problems) {
    archivesIndexed = true;
    for (size_t i = 0; i < archives.size(); ++i) {
        if (stop && stop()) return;
        ZipArchive archive;
        // The set's names seen in this archive, by their spelling: the entry that had it.
        std::unordered_map<std::string, std::string> seen;
        std::string twice;
        const bool read =
            archive.open(archives[i]) &&
            archive.forEachEntry(
                [&](const ZipEntry& entry) {
                    const std::string_view name = lastPartOf(entry.name);
                    if (name.empty() || wantedFor(name) == nullptr) return true;
                    const auto [held, isNew] = seen.try_emplace(std::string(name), entry.name);
                    if (!isNew) {
                        twice = printableText(name) + " twice (" + printableText(held->second) +
                                " and " + printableText(entry.name) + ")";
                        return false;
                    }
                    consider(i, entry);
                    return true;
                },
                stop);
        if (!read || !twice.empty()) {
            // A damaged directory gives nothing, not the entries before the damage; an
            // archive that holds a name twice gives nothing either, since which of the
            // two was meant cannot be known.
            forget(i);
            if (stop && stop()) return;
            problems.push_back(
                printablePath(archives[i]) +
                (read ? " is refused: it holds " + twice
                      : " is not a readable zip archive (" + printableText(archive.error()) + ")"));
        }
    }
}

long RomSources::read(std::string_view tableName, uint8_t* buffer, long capacity,
                      std::vector<std::string>& problems) {
    lastSource.clear();
    const auto found = wanted.find(folded(tableName));
    if (found == wanted.end() || found->second.tableName != tableName) {
        // Not one of the set's names (or one with a folder part): looked up on its own.
        const fs::path path = findRomFile(tableName);
        lastSource = printablePath(path);
        return readRomFile(path.string().c_str(), buffer, capacity);
    }
    Wanted& w = found->second;
    for (const fs::path& name : w.inFolder) {
        const long got = readRomFile(name.string().c_str(), buffer, capacity);
        if (got >= 0) {
            lastSource = printablePath(name);
            return got;
        }
        problems.push_back(printablePath(name) + " is " + whatIsAt(name) +
                           ", not a readable file: passed over");
    }
    if (!archivesIndexed) indexArchives(problems);
    const ArchiveEntry* source = w.exactEntry ? w.exactEntry.get() : w.otherEntry.get();
    if (source == nullptr) return -1;
    ZipArchive archive;
    long got = -1;
    if (archive.open(archives[source->archive])) {
        got = archive.read(source->entry, buffer, capacity, stop);
    }
    const std::string where = printableText(source->name) + " in " +
                              printablePath(archives[source->archive]);
    if (got >= 0) {
        lastSource = where;
    } else if (!(stop && stop())) {
        problems.push_back(where + " " + printableText(archive.error()));
    }
    return got;
}

}  // namespace zoop
