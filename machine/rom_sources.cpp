/*
 * Finds and reads the files of a ROM set in the current directory or in the zip archives there.
 * The constructor builds a map keyed by lower-case name and fills it from one listing of the
 * folder, which also collects the archives. read() answers from that map; the first name the
 * folder does not settle makes it index the archives, which fills the archive slots of the same
 * map. The stop callback is asked along the way, and a stop can leave the map partly filled.
 */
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
        // A type query that fails sets its own error code, so it affects this entry alone and does
        // not end the listing, whose loop tests error.
        std::error_code typeError;
        if (ZipArchive::supported() && endsWithZip(*key)) {
            if (it->is_regular_file(typeError)) archives.push_back(name);
        }
        const auto found = wanted.find(*key);
        if (found == wanted.end()) continue;
        Wanted& w = found->second;
        const bool exact = name == fs::path(w.tableName);
        const bool regular = it->is_regular_file(typeError);  // follows links, like open()
        if (exact) {
            // Set for a folder or a dangling link too: unless another spelling is a regular file,
            // read() then tries this name and does not turn to the archives.
            w.anythingExact = true;
            w.fileExact = regular;
        } else if (regular &&
                   (w.otherSpelling.empty() || name.native() < w.otherSpelling.native())) {
            w.otherSpelling = name;
        }
    }
    // Directory order is unspecified, and "first archive" has to mean the same on each run.
    // ArchiveEntry::archive indexes this list, so its order must not change once indexing has
    // begun.
    std::sort(archives.begin(), archives.end(),
              [](const fs::path& a, const fs::path& b) { return a.native() < b.native(); });
}

void RomSources::consider(size_t archive, const ZipEntry& entry) {
    std::string_view name = entry.name;
    if (name.empty() || name.back() == '/') return;  // a folder
    if (const size_t slash = name.find_last_of('/'); slash != std::string_view::npos) {
        name = name.substr(slash + 1);
    }
    const auto found = wanted.find(folded(name));
    if (found == wanted.end()) return;
    Wanted& w = found->second;
    const bool exact = name == w.tableName;
    std::unique_ptr<ArchiveEntry>& slot = exact ? w.exactEntry : w.otherEntry;
    if (slot) {
        // An exact spelling: the first archive's. Another: the least in the first archive.
        if (exact || slot->archive != archive) return;
        // Both names fold to the same key, so their last parts are equally long and the held one
        // can be cut from the end: "roms/QUARBLE.6E" has 15 bytes, and a 10-byte name compares
        // with what starts at 5.
        const std::string_view held =
            std::string_view(slot->name).substr(slot->name.size() - name.size());
        if (!(name < held)) return;
    }
    slot = std::make_unique<ArchiveEntry>();
    slot->archive = archive;
    slot->name = std::string(entry.name);
    slot->entry = entry;
    // The visited entry's name points into the window forEachEntry reuses, so the copy is pointed
    // at the string kept beside it. That string stays put because the ArchiveEntry is on the heap.
    slot->entry.name = slot->name;
}

void RomSources::forget(size_t archive) {
    for (auto& [key, w] : wanted) {
        if (w.exactEntry && w.exactEntry->archive == archive) w.exactEntry.reset();
        if (w.otherEntry && w.otherEntry->archive == archive) w.otherEntry.reset();
    }
}

void RomSources::indexArchives(std::vector<std::string>& problems) {
    // Set before the work, so a pass that stops or meets damage is not repeated and its problems
    // are not listed twice.
    archivesIndexed = true;
    for (size_t i = 0; i < archives.size(); ++i) {
        if (stop && stop()) return;
        ZipArchive archive;
        const bool read = archive.open(archives[i]) &&
                          archive.forEachEntry(
                              [&](const ZipEntry& entry) { return consider(i, entry), true; },
                              stop);
        // The slots must be released before the next archive is visited: consider() would
        // otherwise turn away a good exact entry there because this archive still held the slot.
        if (!read) {
            // A damaged directory gives nothing, not the entries before the damage.
            forget(i);
            if (stop && stop()) return;
            problems.push_back(printablePath(archives[i]) + " is not a readable zip archive (" +
                               printableText(archive.error()) + ")");
        }
    }
}

long RomSources::read(std::string_view tableName, uint8_t* buffer, long capacity,
                      std::vector<std::string>& problems) {
    const auto found = wanted.find(folded(tableName));
    if (found == wanted.end() || found->second.tableName != tableName) {
        // Not one of the set's names (or one with a folder part): looked up on its own.
        return readRomFile(findRomFile(tableName).string().c_str(), buffer, capacity);
    }
    Wanted& w = found->second;
    if (w.fileExact || (w.anythingExact && w.otherSpelling.empty())) {
        return readRomFile(w.tableName.c_str(), buffer, capacity);
    }
    if (!w.otherSpelling.empty()) {
        return readRomFile(w.otherSpelling.string().c_str(), buffer, capacity);
    }
    if (!archivesIndexed) indexArchives(problems);
    const ArchiveEntry* source = w.exactEntry ? w.exactEntry.get() : w.otherEntry.get();
    if (source == nullptr) return -1;
    // Opening the archive again finds its directory offset, which ZipArchive::read needs for its
    // bounds checks; the indexed entry supplies the rest.
    ZipArchive archive;
    long got = -1;
    if (archive.open(archives[source->archive])) {
        got = archive.read(source->entry, buffer, capacity, stop);
    }
    if (got < 0 && !(stop && stop())) {
        problems.push_back(printableText(w.tableName) + " in " +
                           printablePath(archives[source->archive]) + " " +
                           printableText(archive.error()));
    }
    return got;
}

}  // namespace zoop
