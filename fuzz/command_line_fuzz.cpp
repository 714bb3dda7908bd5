// Both command-line parsers on hostile arguments: a program's (--zoom, --true-clock,
// --help, ...) and zoop-run's, with its --keys scripts. The input is cut at NUL bytes
// into at most 16 arguments; the first byte chooses the parser. Each call either runs,
// prints or refuses, and a refusal always says why.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "boards/board_table.h"
#include "shell/command_line.h"
#include "tools/run/run_options.h"

namespace {

constexpr size_t kMaxArguments = 16;

std::vector<std::string> arguments(std::string_view text) {
    std::vector<std::string> words;
    while (!text.empty() && words.size() < kMaxArguments) {
        const size_t cut = text.find('\0');
        words.emplace_back(text.substr(0, cut));
        text = cut == std::string_view::npos ? std::string_view{} : text.substr(cut + 1);
    }
    return words;
}

void programLine(const std::vector<std::string>& words, size_t boardIndex) {
    const zoop::BoardDescriptor& board = zoop::kBoardTable[boardIndex % zoop::kBoardTable.size()];
    const std::string command = "zoop-" + std::string(board.name);
    const zoop::ProgramAbout about{command, "0.1", "keys: arrows move\n", board.roms};
    std::vector<const char*> argv;
    for (const std::string& word : words) argv.push_back(word.c_str());
    const zoop::CommandLine line = zoop::parseCommandLine(*board.program, about, argv);
    switch (line.action) {
    case zoop::CommandLineAction::run:
        if (line.zoom < 1 || line.zoom > zoop::kMaxZoom) __builtin_trap();
        break;
    case zoop::CommandLineAction::print:
        if (line.exitCode != 0) __builtin_trap();
        break;
    case zoop::CommandLineAction::refuse:
        if (line.exitCode == 0 || line.output.empty()) __builtin_trap();
        break;
    }
}

void runLine(const std::vector<std::string>& words) {
    std::string error;
    if (!zoop::parseRunOptions(words, error) && error.empty()) __builtin_trap();
    // The last argument also as a --keys script on its own.
    if (!words.empty()) {
        error.clear();
        if (!zoop::parseKeyScript(words.back(), error) && error.empty()) __builtin_trap();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const std::vector<std::string> words = arguments(
        std::string_view(reinterpret_cast<const char*>(data) + 1, size - 1));
    if (data[0] & 1) {
        runLine(words);
    } else {
        programLine(words, data[0] >> 1);
    }
    return 0;
}
