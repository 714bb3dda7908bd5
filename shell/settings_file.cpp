#include "shell/settings_file.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <thread>

#include "shell/user_files.h"

namespace zoop {

namespace {

// A UTF-8 path as the file system takes it (on Windows, not through the ANSI code page).
std::filesystem::path pathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

// Opens the file to read it. On Windows a file that another program is replacing cannot
// be opened for a moment: the open is tried again there for up to two seconds.
bool openForReading(std::ifstream& in, const std::string& path) {
#ifdef _WIN32
    constexpr int kTries = 200;
#else
    constexpr int kTries = 1;
#endif
    for (int attempt = 1;; ++attempt) {
        in.open(pathOf(path), std::ios::binary);
        if (in.is_open()) return true;
        if (attempt == kTries) return false;
        in.clear();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

// Cuts at the last separator of either kind: "C:\Zoop\zoop.ini" gives "C:\Zoop". A bare file name
// gives an empty string.
std::string folderOf(const std::string& path) {
    const size_t separator = path.find_last_of("/\\");
    return separator == std::string::npos ? std::string() : path.substr(0, separator);
}

}  // namespace

SettingsFile readSettingsFile(const std::string& path, std::string_view section,
                              std::span<const std::string_view> programSections) {
    SettingsFile file;
    file.path = path;
    file.section = section;
    if (path.empty()) return file;  // no home: nothing to read or write
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(pathOf(path), error);
    if (status.type() == std::filesystem::file_type::not_found) {
        file.usable = true;
        return file;
    }
    const auto unreadable = [&](const std::string& why) {
        file.report = path + ": " + why + "; the settings file is ignored";
        return file;
    };
    if (error) return unreadable(error.message());
    if (status.type() != std::filesystem::file_type::regular) return unreadable("not a file");
    const auto size = std::filesystem::file_size(pathOf(path), error);
    if (error) return unreadable(error.message());
    if (size > kMaxSettingsFileBytes) {
        return unreadable("larger than " + std::to_string(kMaxSettingsFileBytes / 1024) + " KB");
    }
    std::ifstream in;
    if (!openForReading(in, path)) return unreadable("cannot be read");
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) return unreadable("cannot be read");
    SettingsParse parse = parseSettings(text, section, programSections);
    for (const SettingsProblem& problem : parse.problems) {
        if (!file.report.empty()) file.report += '\n';
        file.report += path + ":" + std::to_string(problem.line) + ": " + problem.problem +
                       "; the line is ignored";
    }
    file.problems = std::move(parse.problems);
    file.text = std::move(text);
    file.settings = parse.settings;
    file.usable = true;
    return file;
}

bool writePlace(const std::string& path, std::string_view section, WindowPlace place,
                std::string& error) {
    if (path.empty()) {
        error = "no settings file";
        return false;
    }
    // A file that cannot be read is left alone, with no lock made beside it.
    if (const SettingsFile atFirst = readSettingsFile(path, section); !atFirst.usable) {
        error = atFirst.report;
        return false;
    }
    if (const std::string folder = folderOf(path); !folder.empty()) {
        if (!makeFolders(folder, error)) return false;
    }
    // From the read to the rename no other program changes the file: each one's
    // place, and every line the player wrote, survive any number ending at once.
    FileLock lock;
    if (!lock.acquire(path, error)) return false;
    // Read again: the player, or another program, may have changed the file since the
    // start.
    const SettingsFile now = readSettingsFile(path, section);
    if (!now.usable) {
        error = now.report;
        return false;
    }
    const std::string text = withSetting(now.text, section, "place",
                                         std::to_string(place.x) + " " + std::to_string(place.y));
    if (text == now.text) return true;
    return replaceFile(path, text, error);
}

}  // namespace zoop
