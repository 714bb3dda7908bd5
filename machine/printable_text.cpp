/*
 * Scans text one byte at a time, replacing control characters with visible escapes and copying
 * other bytes unchanged; paths take the same scan once spelled in UTF-8.
 */
#include "machine/printable_text.h"

#include <cstdio>

namespace zoop {

namespace {

void appendHex(std::string& out, unsigned char byte) {
    // Room for four characters and the terminating null: 0x1B becomes \x1b.
    char text[5];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    out += text;
}

}  // namespace

std::string printableText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            out += "\\n";
        } else if (byte == '\r') {
            out += "\\r";
        } else if (byte == '\t') {
            out += "\\t";
        } else if (byte < 0x20 || byte == 0x7F) {
            appendHex(out, byte);
        } else if (byte == 0xC2 && i + 1 < text.size() &&
                   static_cast<unsigned char>(text[i + 1]) >= 0x80 &&
                   static_cast<unsigned char>(text[i + 1]) <= 0x9F) {
            // U+0080..U+009F: the C1 controls, which some terminals obey.
            appendHex(out, byte);
            // The increment consumes the second byte too, so C2 9B gives \xc2\x9b and 9B is not
            // scanned again.
            appendHex(out, static_cast<unsigned char>(text[++i]));
        } else {
            // Multi-byte UTF-8 survives here: C2 A9 lies outside the C1 range, so both bytes are
            // copied.
            out += static_cast<char>(byte);
        }
    }
    return out;
}

std::string printablePath(const std::filesystem::path& path) {
    const std::u8string text = path.u8string();
    // The view borrows from text, which outlives the call.
    return printableText(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()));
}

}  // namespace zoop
