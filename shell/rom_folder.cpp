#include "shell/rom_folder.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "shell/user_files.h"

namespace zoop {

namespace {

// A UTF-8 path as the file system takes it (on Windows, not through the ANSI code page).
std::filesystem::path pathOf(const std::string& utf8) {
    return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

bool isSeparator(char c) { return c == '/' || c == '\\'; }

// The length of the start that stands for a folder ("~", "$HOME", ...), and which one:
// 0 when there is none.
size_t namedStart(std::string_view written, bool& dataHome) {
    struct Start {
        std::string_view text;
        bool dataHome;
    };
    constexpr Start kStarts[] = {{"${XDG_DATA_HOME}", true},
                                 {"$XDG_DATA_HOME", true},
                                 {"${HOME}", false},
                                 {"$HOME", false},
                                 {"~", false}};
    for (const Start& start : kStarts) {
        if (!written.starts_with(start.text)) continue;
        const std::string_view rest = written.substr(start.text.size());
        if (!rest.empty() && !isSeparator(rest.front())) continue;
        dataHome = start.dataHome;
        return start.text.size();
    }
    return 0;
}

bool isAbsolute(std::string_view written) {
    if (!written.empty() && isSeparator(written.front())) return true;
    // A drive: "C:\roms", "C:/roms".
    return written.size() >= 3 && std::isalpha(static_cast<unsigned char>(written[0])) &&
           written[1] == ':' && isSeparator(written[2]);
}

std::string lowered(std::string_view text) {
    std::string low(text);
    for (char& c : low) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return low;
}

bool isFolder(const std::string& folder, std::string& why) {
    std::error_code error;
    const auto status = std::filesystem::status(pathOf(folder), error);
    if (status.type() == std::filesystem::file_type::not_found) {
        why = "there is no such folder";
        return false;
    }
    if (error) {
        why = error.message();
        return false;
    }
    if (status.type() != std::filesystem::file_type::directory) {
        why = "it is not a folder";
        return false;
    }
    return true;
}

std::string joined(const std::string& folder, std::string_view name) {
    const char separator = folder.find('\\') != std::string::npos ? '\\' : '/';
    std::string path = folder;
    if (!path.empty() && !isSeparator(path.back())) path += separator;
    path.append(name);
    return path;
}

}  // namespace

bool namesFolder(std::string_view written) {
    bool dataHome = false;
    return namedStart(written, dataHome) > 0 || isAbsolute(written);
}

std::string expandFolder(std::string_view written) {
    bool dataHome = false;
    const size_t start = namedStart(written, dataHome);
    if (start == 0) return isAbsolute(written) ? std::string(written) : std::string();
    const std::string base = dataHome ? userDataFolder() : homeFolder();
    if (base.empty()) return "";
    return base + std::string(written.substr(start));
}

std::string userRomFolder(std::string_view section) {
    const std::string data = userDataFolder();
    if (data.empty()) return "";
    return joined(joined(joined(data, "zoop"), "roms"), section);
}

std::string userRomFolderShown(std::string_view section) {
    const std::string folder = userRomFolder(section);
    return folder.empty() ? "$XDG_DATA_HOME/zoop/roms/" + std::string(section) : folder;
}

bool holdsRomFiles(const std::string& folder, std::span<const ArcadeMachine::RomChunk> roms) {
    std::error_code error;
    for (std::filesystem::directory_iterator entry(pathOf(folder), error), end;
         !error && entry != end; entry.increment(error)) {
        const std::u8string name8 = entry->path().filename().u8string();
        const std::string name = lowered(std::string(name8.begin(), name8.end()));
        if (name.size() > 4 && name.ends_with(".zip")) return true;
        for (const ArcadeMachine::RomChunk& rom : roms) {
            if (name == lowered(rom.fileName)) return true;
        }
    }
    return false;
}

RomFolder chooseRomFolder(const CommandLine& line, const SettingsFile& settings,
                          const ProgramAbout& about) {
    RomFolder chosen;
    const auto named = [&chosen](const std::string& folder, const std::string& by) {
        if (std::string why; !isFolder(folder, why)) {
            chosen.problem = "the ROM folder " + folder + " (" + by + ") cannot be used: " + why;
        } else {
            chosen.folder = folder;
        }
        return chosen;
    };
    if (!line.roms.empty()) return named(line.roms, "named by --roms");
    if (settings.settings.roms) {
        const std::string& written = *settings.settings.roms;
        const std::string folder = expandFolder(written);
        const std::string by = "roms = " + written + " in [" + settings.section + "] of " +
                               settings.path;
        if (folder.empty()) {
            chosen.problem = "the ROM folder of " + by + " cannot be used: there is no home folder";
            return chosen;
        }
        return named(folder, by);
    }
    if (line.userRomsDemo.empty()) return chosen;
    const std::string own = userRomFolder(settingsSection(about));
    std::string error;
    if (own.empty()) {
        chosen.note = "no ROM folder of your own (no home folder): the demo ROM set plays";
    } else if (!makeFolders(own, error)) {
        chosen.note = "your ROM folder cannot be made (" + error + "): the demo ROM set plays";
    } else if (holdsRomFiles(own, about.roms)) {
        chosen.folder = own;
        return chosen;
    }
    const std::string note = chosen.note;
    named(line.userRomsDemo, "the demo ROM set, named by --user-roms");
    chosen.note = note;
    return chosen;
}

}  // namespace zoop
