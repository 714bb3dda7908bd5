#include "shell/user_dirs.h"

#include <optional>

namespace zoop {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// The value of one line's assignment to `variable`, when the line is one and its
// meaning is plain.
std::optional<std::string> valueOf(std::string_view line, std::string_view variable,
                                   std::string_view home) {
    size_t at = 0;
    while (at < line.size() && isBlank(line[at])) ++at;
    if (line.substr(at, variable.size()) != variable) return std::nullopt;
    at += variable.size();
    if (at + 1 >= line.size() || line[at] != '=' || line[at + 1] != '"') return std::nullopt;
    at += 2;
    std::string value;
    for (const std::string_view homeName : {"$HOME", "${HOME}"}) {
        if (line.substr(at, homeName.size()) != homeName) continue;
        const size_t after = at + homeName.size();
        // "$HOMEX" is another variable; "$HOME" must end there or go on with '/' or '"'.
        if (homeName == "$HOME" && after < line.size() && line[after] != '/' &&
            line[after] != '"') {
            return std::nullopt;
        }
        value = home;
        at = after;
        break;
    }
    for (;; ++at) {
        if (at >= line.size()) return std::nullopt;  // no closing quote
        const char c = line[at];
        if (c == '"') break;
        if (c == '$' || c == '`') return std::nullopt;  // the shell would expand it
        if (c == '\\' && at + 1 < line.size()) {
            const char next = line[at + 1];
            if (next == '$' || next == '`' || next == '"' || next == '\\') {
                value += next;
                ++at;
                continue;
            }
        }
        value += c;
    }
    for (++at; at < line.size(); ++at) {
        if (line[at] == '#') break;
        if (!isBlank(line[at]) && line[at] != '\r') return std::nullopt;
    }
    if (value.empty() || value.front() != '/') return std::nullopt;
    return value;
}

}  // namespace

std::string userDirOf(std::string_view fileText, std::string_view name, std::string_view home) {
    const std::string variable = "XDG_" + std::string(name) + "_DIR";
    std::string found;
    while (!fileText.empty()) {
        const size_t end = fileText.find('\n');
        const std::string_view line = fileText.substr(0, end);
        if (const auto value = valueOf(line, variable, home)) found = *value;
        if (end == std::string_view::npos) break;
        fileText.remove_prefix(end + 1);
    }
    return found;
}

}  // namespace zoop
