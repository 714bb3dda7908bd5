// Any text wrapped for the SDL host's message box at any width: the box shows the text
// itself, its words in order and its own line breaks kept, with a break put only in
// place of the spaces between two words of a line, only where the next word would not
// fit, and no line over the width but for one word standing alone (after the line's
// own leading spaces). The first byte is the width.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "shell/host/sdl/message_box.h"

namespace {

[[noreturn]] void fault(const char* what, size_t at) {
    std::fprintf(stderr, "wrapForBox: %s (at byte %zu of the text)\n", what, at);
    std::abort();
}

size_t wordLength(std::string_view text, size_t at) {
    size_t end = at;
    while (end < text.size() && text[end] != ' ' && text[end] != '\n') ++end;
    return end - at;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const size_t columns = data[0] % 100;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::string shown = zoop::wrapForBox(text, columns);

    // Walks the text and the box side by side.
    size_t in = 0, out = 0;
    size_t lineStart = 0;     // where the box's current line starts
    bool wordOnLine = false;  // the box's current line has a word
    bool indentOnly = true;   // the line so far is its own leading spaces and one word
    while (in < text.size()) {
        const char c = text[in];
        if (out < shown.size() && shown[out] == c) {
            if (c == '\n') {
                lineStart = out + 1;
                wordOnLine = false;
                indentOnly = true;
            } else if (c != ' ') {
                if (wordOnLine && in > 0 && text[in - 1] == ' ') indentOnly = false;
                wordOnLine = true;
            }
            ++in;
            ++out;
            const size_t length = out - lineStart;
            if (c != '\n' && length > columns && !indentOnly) fault("a line over the width", in);
            continue;
        }
        if (c != ' ') fault("a character of the text is not in the box", in);
        size_t gapEnd = in;
        while (gapEnd < text.size() && text[gapEnd] == ' ') ++gapEnd;
        if (gapEnd == text.size() || text[gapEnd] == '\n') {
            in = gapEnd;  // a line's trailing spaces go
            continue;
        }
        if (out >= shown.size() || shown[out] != '\n') fault("spaces lost inside a line", in);
        if (!wordOnLine) fault("a break before the line's first word", in);
        const size_t length = out - lineStart;
        if (length + (gapEnd - in) + wordLength(text, gapEnd) <= columns) {
            fault("a break where the next word fits", in);
        }
        ++out;
        lineStart = out;
        wordOnLine = false;
        indentOnly = true;
        in = gapEnd;
    }
    if (out != shown.size()) fault("the box has more than the text", in);
    return 0;
}
