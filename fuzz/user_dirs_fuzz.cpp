// user-dirs.dirs on hostile text, and written as xdg-user-dirs-update writes it. Any
// text gives no folder or an absolute one. A folder written into a line (under the home
// as "$HOME/...", every '"', '\', '$' and '`' after a backslash), as the last line of
// any other text, reads back as that folder, byte for byte.
#include <cstddef>
#include <cstdint>
#include <string>

#include "fuzz/fuzz_input.h"
#include "fuzz/rom_set_fuzz.h"
#include "shell/user_dirs.h"

namespace {

using zoop::fuzz::fault;
using zoop::fuzz::FuzzInput;

// An absolute path of up to `most` bytes of any kind but the line end.
std::string pathOf(FuzzInput& in, int most) {
    std::string path = "/";
    for (int length = in.byte() % most; length > 0; --length) {
        const char c = static_cast<char>(in.byte());
        if (c != '\n') path += c;
    }
    return path;
}

std::string escaped(const std::string& text) {
    std::string out;
    for (const char c : text) {
        if (c == '"' || c == '\\' || c == '$' || c == '`') out += '\\';
        out += c;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzInput in(data, size);
    const std::string home = pathOf(in, 16);
    const bool underHome = in.byte() & 1;
    std::string folder = pathOf(in, 48);
    if (underHome) folder = (home == "/" ? "" : home) + folder;
    const auto rest = in.rest();
    const std::string other(reinterpret_cast<const char*>(rest.data()), rest.size());

    const std::string alone = zoop::userDirOf(other, "PICTURES", home);
    if (!alone.empty() && alone.front() != '/') fault("a folder that is not absolute: " + alone);

    std::string value = escaped(folder);
    if (underHome && home != "/" && folder.rfind(home, 0) == 0) {
        value = "$HOME" + escaped(folder.substr(home.size()));
    }
    std::string text = other;
    if (!text.empty() && text.back() != '\n') text += '\n';
    text += "XDG_PICTURES_DIR=\"" + value + "\"\n";
    const std::string read = zoop::userDirOf(text, "PICTURES", home);
    if (read != folder) fault("written \"" + folder + "\", read \"" + read + "\"");
    return 0;
}
