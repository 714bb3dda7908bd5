#include "machine/rom_set_text.h"

#include <string_view>
#include <utility>
#include <vector>

namespace zoop {

namespace {

constexpr size_t kLineWidth = 80;
constexpr std::string_view kLead = "ROM files: ";

}  // namespace

std::string romSizeText(int bytes) {
    // Zero is a multiple of 1024 too, so the test for a positive value keeps it as "0 bytes"; 2048
    // gives "2 KB" and 1536 gives "1536 bytes".
    std::string text = std::to_string(bytes > 0 && bytes % 1024 == 0 ? bytes / 1024 : bytes);
    if (bytes > 0 && bytes % 1024 == 0) {
        text += " KB";
    } else {
        text += bytes == 1 ? " byte" : " bytes";
    }
    return text;
}

std::string romFilesText(std::span<const ArcadeMachine::RomChunk> roms, size_t startColumn) {
    const size_t lineWidth = startColumn + kLead.size() + 20 < kLineWidth ? kLineWidth - startColumn
                                                                          : kLead.size() + 20;
    // The words of the line: every name, a run of one size closed by "(size each)".
    std::vector<std::string> words;
    for (size_t i = 0; i < roms.size(); ++i) {
        words.emplace_back(roms[i].fileName);
        const bool runEnds = i + 1 == roms.size() || roms[i + 1].size != roms[i].size;
        if (!runEnds) continue;
        const bool alone = i == 0 || roms[i - 1].size != roms[i].size;
        std::string size(1, '(');
        size.append(romSizeText(roms[i].size));
        size.append(alone ? ")" : " each)");
        if (i + 1 < roms.size()) size.push_back(',');
        words.push_back(std::move(size));
    }
    std::string text(kLead);
    size_t column = text.size();
    bool lineStart = true;
    for (const std::string& word : words) {
        if (!lineStart && column + 1 + word.size() >= lineWidth) {
            text += '\n';
            text += std::string(kLead.size(), ' ');
            column = kLead.size();
            lineStart = true;
        }
        if (!lineStart) {
            text += ' ';
            ++column;
        }
        text += word;
        column += word.size();
        lineStart = false;
    }
    return text + '\n';
}

}  // namespace zoop
