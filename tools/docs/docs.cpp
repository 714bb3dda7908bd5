// zoop-docs: fills the documents written about the programs (README.TXT, the manual
// pages, the desktop entries) with what the board table says of each program.
//
//     zoop-docs all TEMPLATE OUT BOARDS_DIR [--crlf]      every listed program, in list order
//     zoop-docs one BOARD TEMPLATE OUT BOARDS_DIR [--crlf]  one program
//
// --crlf ends every line of OUT with CR LF and words the settings for Windows (a text for
// Windows), else ends them with LF.
// A template is the document itself with fields in double braces. These stand for the
// program's facts:
//   {{board}}          quarble              {{command}}        zoop-quarble
//   {{COMMAND}}        ZOOP-QUARBLE         {{program_name}}   Zoop Quarble
//   {{board_padded}}   quarble, padded to 10 columns
//   {{keys}}           its keys as BOARDS_DIR/<board>/help.txt has them (lines; also
//                      {{keys_roff}}, below)
//   {{keys_text}}      the same without "keys: ", on one line
//   {{rom_files}}      "ROM files: " and its files, each run of one size followed by the
//                      size, wrapped to end before column 80 (lines)
//   {{rom_count}}      4                    {{rom_total}}      16384 bytes (16 KB)
// and, between a line {{each rom}} and a line {{end rom}}, repeated for every ROM file
// of its ROM table: {{rom_file}}, {{rom_file_padded}} (to 16 columns), {{rom_bytes}}
// (4096) and {{rom_size}} (4096 bytes (4 KB)). In "all", the lines between {{each
// program}} and {{end program}} are repeated for every listed program. Anywhere:
//   {{options}}        the options, as --help lists them (lines; in a program's part
//                      with its own ROM folder, elsewhere with <board> in its place)
//   {{player_keys}}    the keys and the mouse of every program, and the game pad (lines)
//   {{settings_file}}  where the settings file is, its sections and keys (lines)
//   {{settings}}       the keys of the settings file, as --help lists them (lines)
//   {{game_pad}}       what a game pad does (lines)
// and each of these with _roff after its name ({{options_roff}}): the same lines for a
// manual page, to stand between .nf and .fi.
// A field of several lines continues each line at the column where the field stands.
// Anything else in braces, or outside them, is copied as it is.
#include <array>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "boards/board_table.h"
#include "machine/rom_set_text.h"
#include "shell/game_pad.h"
#include "shell/player_help.h"
#include "shell/settings.h"

namespace {

// What zoop-docs reads of each listed board, copied out of the board table at compile
// time, so that it links the program tables and none of the boards.
struct ProgramFacts {
    std::string_view board;
    const zoop::ProgramTable* program;
    std::span<const zoop::ArcadeMachine::RomChunk> roms;
};

constexpr auto kPrograms = zoop::partsOf<zoop::kBoardTable>([](const zoop::BoardDescriptor& board) {
    return ProgramFacts{board.name, board.program, board.roms};
});

int fail(const std::string& message) {
    std::cerr << "zoop-docs: " << message << "\n";
    return 1;
}

bool readText(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream out;
    out << in.rdbuf();
    text = out.str();
    return !in.bad();
}

// The lines of a text, without their line ends (LF or CR LF).
std::vector<std::string> linesOf(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The column at which position `at` of text stands on its line.
size_t columnOf(const std::string& text, size_t at) {
    const size_t lineStart = text.rfind('\n', at);
    return lineStart == std::string::npos ? at : at - lineStart - 1;
}

// Each line of value after the first starts at `column`.
std::string continuedAt(std::string_view value, size_t column) {
    std::string result;
    for (const char c : value) {
        result += c;
        if (c == '\n') result.append(column, ' ');
    }
    return result;
}

std::string replaced(std::string text, std::string_view field, std::string_view value) {
    const std::string token = "{{" + std::string(field) + "}}";
    for (size_t at = text.find(token); at != std::string::npos;) {
        const std::string placed = continuedAt(value, columnOf(text, at));
        text.replace(at, token.size(), placed);
        at = text.find(token, at + placed.size());
    }
    return text;
}

// A field whose value depends on the column it stands at: fill(column) gives it.
template <class Fill>
std::string replacedAtColumn(std::string text, std::string_view field, Fill fill) {
    const std::string token = "{{" + std::string(field) + "}}";
    for (size_t at = text.find(token); at != std::string::npos;) {
        const size_t column = columnOf(text, at);
        const std::string placed = continuedAt(fill(column), column);
        text.replace(at, token.size(), placed);
        at = text.find(token, at + placed.size());
    }
    return text;
}

std::string withoutLastNewline(std::string text) {
    if (!text.empty() && text.back() == '\n') text.pop_back();
    return text;
}

// Lines as a manual page shows them between .nf and .fi: a backslash and a minus
// written as roff writes them, and no line taken for a request.
std::string roffLines(std::string_view text) {
    std::string result;
    bool lineStart = true;
    for (const char c : text) {
        if (lineStart && (c == '.' || c == '\'')) result += "\\&";
        if (c == '\\') {
            result += "\\e";
        } else if (c == '-') {
            result += "\\-";
        } else {
            result += c;
        }
        lineStart = c == '\n';
    }
    return result;
}

// The field and its manual page form.
std::string replacedBoth(std::string line, std::string_view field, const std::string& value) {
    line = replaced(line, std::string(field) + "_roff", roffLines(withoutLastNewline(value)));
    return replaced(line, field, withoutLastNewline(value));
}

constexpr std::string_view kSettingsFileShown = "~/.config/zoop/zoop.ini";

// The fields that are the same for every program.
std::string fillCommon(std::string line, bool forWindows) {
    line = replacedBoth(line, "options", zoop::optionsHelp("~/.local/share/zoop/roms/<board>"));
    line = replacedBoth(line, "player_keys", zoop::playerKeysHelp());
    line = replacedBoth(line, "settings_file", zoop::settingsFileHelp(kSettingsFileShown));
    line = replacedBoth(line, "settings", zoop::settingsHelp(forWindows));
    line = replacedBoth(line, "game_pad", zoop::kGamePadHelp);
    return line;
}

std::string upper(std::string_view text) {
    std::string result(text);
    for (char& c : result) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return result;
}

// A program's facts as template fields.
struct Program {
    const ProgramFacts* facts;
    std::string keys;  // help.txt, lines ending in '\n'

    std::string fill(std::string line) const {
        std::string keysText = keys.rfind("keys:", 0) == 0 ? keys.substr(5) : keys;
        std::string oneLine;
        for (const std::string& part : linesOf(keysText)) {
            const size_t first = part.find_first_not_of(' ');
            if (first == std::string::npos) continue;
            if (!oneLine.empty()) oneLine += ' ';
            oneLine += part.substr(first);
        }
        int total = 0;
        for (const auto& rom : facts->roms) total += rom.size;
        const std::string keyLines = withoutLastNewline(keys);
        std::string boardPadded(facts->board);
        if (boardPadded.size() < 10) boardPadded.resize(10, ' ');
        line = replacedBoth(
            line, "options",
            zoop::optionsHelp("~/.local/share/zoop/roms/" + std::string(facts->board)));
        line = replaced(line, "board_padded", boardPadded);
        line = replaced(line, "board", facts->board);
        line = replaced(line, "command", "zoop-" + std::string(facts->board));
        line = replaced(line, "COMMAND", upper("zoop-" + std::string(facts->board)));
        line = replaced(line, "program_name", facts->program->programName);
        line = replaced(line, "keys_text", oneLine);
        line = replacedBoth(line, "keys", keyLines);
        line = replacedAtColumn(line, "rom_files", [&](size_t column) {
            std::string text = zoop::romFilesText(facts->roms, column);
            if (!text.empty() && text.back() == '\n') text.pop_back();
            return text;
        });
        line = replaced(line, "rom_count", std::to_string(facts->roms.size()));
        line = replaced(line, "rom_total", romSize(total));
        return line;
    }

    static std::string romSize(int bytes) {
        const std::string size = zoop::romSizeText(bytes);
        const std::string exact = std::to_string(bytes) + " bytes";
        return size == exact ? exact : exact + " (" + size + ")";
    }

    static std::string fillRom(std::string line, const zoop::ArcadeMachine::RomChunk& rom) {
        std::string padded = rom.fileName;
        if (padded.size() < 16) padded.resize(16, ' ');
        line = replaced(line, "rom_file_padded", padded);
        line = replaced(line, "rom_file", rom.fileName);
        line = replaced(line, "rom_bytes", std::to_string(rom.size));
        line = replaced(line, "rom_size", romSize(rom.size));
        return line;
    }
};

// The lines from `from` up to the line `end` (not included); `from` is left after it.
bool blockUntil(const std::vector<std::string>& lines, size_t& from, std::string_view end,
                std::vector<std::string>& block) {
    for (; from < lines.size(); ++from) {
        if (lines[from] == end) {
            ++from;
            return true;
        }
        block.push_back(lines[from]);
    }
    return false;
}

// One program's part of a template: its fields, each ROM block once per ROM file.
bool fillProgram(const std::vector<std::string>& lines, const Program& program, std::string& out,
                 std::string& error) {
    for (size_t i = 0; i < lines.size();) {
        if (lines[i] == "{{each rom}}") {
            std::vector<std::string> block;
            if (!blockUntil(lines, ++i, "{{end rom}}", block)) {
                error = "{{each rom}} without {{end rom}}";
                return false;
            }
            for (const auto& rom : program.facts->roms) {
                for (const std::string& line : block)
                    out += program.fill(Program::fillRom(line, rom)) + "\n";
            }
            continue;
        }
        out += program.fill(lines[i++]) + "\n";
    }
    return true;
}

bool loadProgram(const ProgramFacts& facts, const std::string& boardsDir, Program& program,
                 std::string& error) {
    program.facts = &facts;
    const std::string keysFile = boardsDir + "/" + std::string(facts.board) + "/help.txt";
    if (!readText(keysFile, program.keys)) {
        error = "cannot read " + keysFile;
        return false;
    }
    return true;
}

int run(int argc, char** argv) {
    const std::string usage =
        "usage: zoop-docs all TEMPLATE OUT BOARDS_DIR [--crlf]\n"
        "       zoop-docs one BOARD TEMPLATE OUT BOARDS_DIR [--crlf]";
    const bool crlf = argc > 1 && std::string_view(argv[argc - 1]) == "--crlf";
    if (crlf) --argc;
    if (argc < 2) return fail(usage);
    const std::string command = argv[1];
    const bool all = command == "all";
    if (!(all && argc == 5) && !(command == "one" && argc == 6)) return fail(usage);
    const int at = all ? 2 : 3;
    const std::string templatePath = argv[at];
    const std::string outPath = argv[at + 1];
    const std::string boardsDir = argv[at + 2];

    std::string text;
    if (!readText(templatePath, text)) return fail("cannot read " + templatePath);
    const std::vector<std::string> lines = linesOf(text);
    std::string out;
    std::string error;
    if (all) {
        for (size_t i = 0; i < lines.size();) {
            if (lines[i] != "{{each program}}") {
                out += lines[i++] + "\n";
                continue;
            }
            std::vector<std::string> block;
            if (!blockUntil(lines, ++i, "{{end program}}", block)) {
                return fail(templatePath + ": {{each program}} without {{end program}}");
            }
            for (const ProgramFacts& facts : kPrograms) {
                Program program;
                if (!loadProgram(facts, boardsDir, program, error) ||
                    !fillProgram(block, program, out, error)) {
                    return fail(templatePath + ": " + error);
                }
            }
        }
    } else {
        const ProgramFacts* facts = nullptr;
        for (const ProgramFacts& candidate : kPrograms) {
            if (candidate.board == argv[2]) facts = &candidate;
        }
        if (!facts) return fail("no board '" + std::string(argv[2]) + "' in the board table");
        Program program;
        if (!loadProgram(*facts, boardsDir, program, error) ||
            !fillProgram(lines, program, out, error)) {
            return fail(templatePath + ": " + error);
        }
    }
    std::string document;
    for (const std::string& line : linesOf(fillCommon(out, crlf))) {
        document += line + (crlf ? "\r\n" : "\n");
    }
    std::ofstream file(outPath, std::ios::binary | std::ios::trunc);
    file << document;
    file.close();
    if (!file) return fail("cannot write " + outPath);
    return 0;
}

}  // namespace

int main(int argc, char** argv) { return run(argc, argv); }
