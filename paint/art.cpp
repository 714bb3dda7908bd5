/*
 * Turns the text files of an art folder into an ArtSet. Text is cut into numbered lines of tokens,
 * a parser walks those lines, and the first fault ends the work with false and a message.
 * loadArtDir keeps the order the checks need: the palette first, since colour codes are compared
 * with its size, then the codes, then the pictures, whose pens are compared with the codes' pen
 * count last. Results go straight into the caller's objects, so after a failure these hold what
 * was read before the fault.
 */
#include "paint/art.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <iterator>
#include <sstream>

namespace zoop::paint {

namespace {

// The tokens are views into the text given to splitLines, so that text must outlive the Line and
// stay unchanged while it is used.
struct Line {
    int number;
    std::vector<std::string_view> tokens;
};

// Splits one line at blanks and stops at '#', even in the middle of a word: "tile 0x30#wall" gives
// "tile" and "0x30". '\r' counts as a blank, so files with Windows line ends read the same.
std::vector<std::string_view> tokenize(std::string_view text) {
    std::vector<std::string_view> tokens;
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\r')) ++i;
        // Tested after the blanks are skipped, so trailing blanks add no empty token and each
        // token has at least one character.
        if (i >= text.size() || text[i] == '#') break;
        const size_t start = i;
        while (i < text.size() && text[i] != ' ' && text[i] != '\t' && text[i] != '\r' &&
               text[i] != '#') {
            ++i;
        }
        tokens.push_back(text.substr(start, i - start));
    }
    return tokens;
}

// The lines that hold something besides comments, with their 1-based numbers.
std::vector<Line> splitLines(std::string_view text) {
    std::vector<Line> lines;
    int number = 0;
    size_t start = 0;
    // For "a\n" the last pass starts at 2, the size of the text. substr allows that and gives an
    // empty line, which is then dropped.
    while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        // Counted before empty lines are dropped, so messages give the line as an editor shows it.
        ++number;
        std::vector<std::string_view> tokens = tokenize(text.substr(start, end - start));
        if (!tokens.empty()) lines.push_back({number, std::move(tokens)});
        start = end + 1;
    }
    return lines;
}

// The whole token must be a number: "12a" fails because from_chars stops at 'a', and a value too
// large for long fails through ec. A minus sign is accepted, so callers check the lower bound
// themselves. A leading 0 alone does not change the base: "010" is ten.
bool parseNumber(std::string_view token, long& value) {
    int base = 10;
    if (token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X')) {
        token.remove_prefix(2);
        base = 16;
    }
    // parseCellCount passes an empty token when a side is missing, as in "x2".
    if (token.empty()) return false;
    const auto [end, ec] = std::from_chars(token.data(), token.data() + token.size(), value, base);
    return ec == std::errc() && end == token.data() + token.size();
}

std::string where(std::string_view fileName, int line) {
    return std::string(fileName) + ":" + std::to_string(line) + ": ";
}

// Reads the numbers of a line into values; false with a message on a token that is
// not a number in [0, limit].
bool lineNumbers(const Line& line, std::string_view fileName, long limit, std::vector<long>& values,
                 std::string& error) {
    values.clear();
    for (std::string_view token : line.tokens) {
        long value = 0;
        if (!parseNumber(token, value) || value < 0 || value > limit) {
            error = where(fileName, line.number) + "'" + std::string(token) +
                    "' is not a number from 0 to " + std::to_string(limit);
            return false;
        }
        values.push_back(value);
    }
    return true;
}

// '.' and '0' both mean pen 0. Pens are never negative, so -1 can mark any other character.
int penOf(char c) {
    if (c == '.') return 0;
    if (c >= '0' && c <= '9') return c - '0';
    return -1;
}

// Splits at the first 'x': "2x3" gives 2 across and 3 down. across and down are set only on
// success, and the limit of 16 keeps a sprite picture to at most 256 pixels a side.
bool parseCellCount(std::string_view token, int& across, int& down) {
    const size_t x = token.find('x');
    if (x == std::string_view::npos) return false;
    long a = 0;
    long d = 0;
    if (!parseNumber(token.substr(0, x), a) || !parseNumber(token.substr(x + 1), d)) return false;
    if (a < 1 || d < 1 || a > 16 || d > 16) return false;
    across = static_cast<int>(a);
    down = static_cast<int>(d);
    return true;
}

bool readText(const std::filesystem::path& path, std::string& text, std::string& error) {
    // A folder opens as a stream on Linux, and reading it throws: refuse it first.
    std::error_code ec;
    // A path that does not exist passes this test and is reported by the failed open below.
    if (std::filesystem::exists(path, ec) && !std::filesystem::is_regular_file(path, ec)) {
        error = path.string() + ": not a regular file";
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path.string() + ": cannot be opened";
        return false;
    }
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

}  // namespace

// A colour's index in the file must equal its place in the vector, so later code can look colours
// up by position.
bool parsePalette(std::string_view text, std::string_view fileName, std::vector<Rgb>& palette,
                  std::string& error) {
    palette.clear();
    std::vector<long> values;
    for (const Line& line : splitLines(text)) {
        // The limit of 255 covers the index as well as the three channels, so a palette has at
        // most 256 colours and the casts to uint8_t below lose nothing.
        if (!lineNumbers(line, fileName, 255, values, error)) return false;
        if (values.size() != 4) {
            error = where(fileName, line.number) + "expected <index> <red> <green> <blue>";
            return false;
        }
        // With three colours stored only index 3 is accepted here, which refuses gaps, repeats and
        // lines out of order.
        if (values[0] != static_cast<long>(palette.size())) {
            error = where(fileName, line.number) + "expected colour " +
                    std::to_string(palette.size()) + " next";
            return false;
        }
        palette.push_back({static_cast<uint8_t>(values[1]), static_cast<uint8_t>(values[2]),
                           static_cast<uint8_t>(values[3])});
    }
    if (palette.empty()) {
        error = std::string(fileName) + ": no colours";
        return false;
    }
    return true;
}

// Each line becomes one ColourCode, stored at the position its first number states. The palette
// must already be parsed, since every pen is checked against it.
bool parseColourCodes(std::string_view text, std::string_view fileName,
                      const std::vector<Rgb>& palette, std::vector<ColourCode>& codes,
                      std::string& error) {
    codes.clear();
    std::vector<long> values;
    for (const Line& line : splitLines(text)) {
        if (!lineNumbers(line, fileName, 255, values, error)) return false;
        // At least one pen must follow the code, which the look at code[0] below relies on.
        if (values.size() < 2) {
            error = where(fileName, line.number) + "expected <code> <pen 0> <pen 1> ...";
            return false;
        }
        if (values[0] != static_cast<long>(codes.size())) {
            error = where(fileName, line.number) + "expected colour code " +
                    std::to_string(codes.size()) + " next";
            return false;
        }
        // The first line sets the number of pens for all others. ArtSet::pensPerCode() reads only
        // the first code and so depends on this.
        if (!codes.empty() && values.size() - 1 != codes.front().size()) {
            error = where(fileName, line.number) + "expected " +
                    std::to_string(codes.front().size()) + " pens, as on the first line";
            return false;
        }
        ColourCode code;
        for (size_t i = 1; i < values.size(); ++i) {
            if (values[i] >= static_cast<long>(palette.size())) {
                error = where(fileName, line.number) + "palette index " +
                        std::to_string(values[i]) + " beyond the " +
                        std::to_string(palette.size()) + " colours of the palette";
                return false;
            }
            code.push_back(static_cast<uint8_t>(values[i]));
        }
        // The line has at least one pen and its indices were checked above, so both lookups are in
        // range.
        if (palette[code[0]] != Rgb{}) {
            error = where(fileName, line.number) + "pen 0 must be black";
            return false;
        }
        codes.push_back(std::move(code));
    }
    if (codes.empty()) {
        error = std::string(fileName) + ": no colour codes";
        return false;
    }
    return true;
}

namespace {

// Reads the picture's rows from lines[i] on, one line of pen characters a row, and
// moves i past them.
bool readRows(const std::vector<Line>& lines, size_t& i, std::string_view fileName,
              const Line& header, PenGrid& picture, std::string& error) {
    for (int row = 0; row < picture.height(); ++row) {
        // Reached only when the file ends early. If a picture is short and another follows, the
        // next header is taken as a row: after seven rows of a tile, "sprite 0x04" is read as the
        // eighth and refused for its two tokens. Callers have already checked that
        // header.tokens[1] exists.
        if (i >= lines.size()) {
            error = std::string(fileName) + ": " + std::string(header.tokens[0]) + " " +
                    std::string(header.tokens[1]) + " ends after " + std::to_string(row) +
                    " of its " + std::to_string(picture.height()) + " rows";
            return false;
        }
        const Line& line = lines[i++];
        const std::string_view pixels = line.tokens[0];
        // A blank inside a row splits it into more tokens and a '#' cuts it short, so neither can
        // pass as pixels.
        if (line.tokens.size() != 1 || static_cast<int>(pixels.size()) != picture.width()) {
            error = where(fileName, line.number) + "expected a row of " +
                    std::to_string(picture.width()) + " pen characters";
            return false;
        }
        for (int x = 0; x < picture.width(); ++x) {
            const int pen = penOf(pixels[static_cast<size_t>(x)]);
            if (pen < 0) {
                error = where(fileName, line.number) + "'" +
                        std::string(1, pixels[static_cast<size_t>(x)]) +
                        "' is not a pen ('.' or 0 to 9)";
                return false;
            }
            picture.set(x, row, static_cast<uint8_t>(pen));
        }
    }
    return true;
}

// The pictures of text, and of the file an 'include' line names (relative to the
// folder of fileName; an included file includes nothing more).
bool parsePictureFile(std::string_view text, std::string_view fileName, bool included, ArtSet& art,
                      std::string& error) {
    // These lines point into text, which must stay as it is until the loop ends.
    const std::vector<Line> lines = splitLines(text);
    size_t i = 0;
    // i is shared with readRows, which moves it past a picture's rows, so each pass starts on a
    // header line.
    while (i < lines.size()) {
        const Line& header = lines[i++];
        const std::string_view kind = header.tokens[0];
        if (kind == "include") {
            if (header.tokens.size() != 2) {
                error = where(fileName, header.number) + "expected 'include <file>'";
                return false;
            }
            // One level of include is the limit, which also ends a file that includes itself: its
            // second reading stops here.
            if (included) {
                error = where(fileName, header.number) + "an included file includes no other";
                return false;
            }
            // The path is built from fileName, so fileName must be the real path of the file and
            // not just a label for messages.
            const std::filesystem::path path = std::filesystem::path(fileName).parent_path() /
                                               header.tokens[1];
            // A string of its own, because the outer lines still point into the text of the
            // including file.
            std::string includedText;
            if (!readText(path, includedText, error)) {
                // readText has named the file it could not read; this puts the place of the
                // include line before it.
                error = where(fileName, header.number) + error;
                return false;
            }
            // The same art is passed on, so a code drawn in both files is found as a duplicate.
            if (!parsePictureFile(includedText, path.string(), true, art, error)) return false;
            continue;
        }
        const bool isTile = kind == "tile";
        const bool isIcon = kind == "icon";
        if (!isTile && !isIcon && kind != "sprite") {
            error = where(fileName, header.number) +
                    "expected 'tile <code>', 'sprite <code>' or 'icon <size>', not '" +
                    std::string(kind) + "'";
            return false;
        }
        if (isIcon) {
            long size = 0;
            // The order matters: the token count is checked before tokens[1] is read, and size is
            // compared only once it has been parsed.
            if (header.tokens.size() != 2 || !parseNumber(header.tokens[1], size) ||
                size < kSmallestIcon || size > kLargestIcon) {
                error = where(fileName, header.number) + "expected 'icon <size>', " +
                        std::to_string(kSmallestIcon) + " to " + std::to_string(kLargestIcon);
                return false;
            }
            // Icons are keyed by their side length, so there can be one for each size.
            if (art.icons.contains(static_cast<int>(size))) {
                error = where(fileName, header.number) + "icon " + std::to_string(size) +
                        " is drawn twice";
                return false;
            }
            PenGrid picture(static_cast<int>(size), static_cast<int>(size));
            if (!readRows(lines, i, fileName, header, picture, error)) return false;
            art.icons[static_cast<int>(size)] = std::move(picture);
            continue;
        }
        long code = 0;
        // The bound also keeps the sums of cell codes below well within int: the largest offset,
        // in a 16x16 picture, is 255.
        if (header.tokens.size() < 2 || !parseNumber(header.tokens[1], code) || code < 0 ||
            code > 0xFFFF) {
            error = where(fileName, header.number) + "expected a code after '" + std::string(kind) +
                    "'";
            return false;
        }
        int across = 1;
        int down = 1;
        bool blank = false;
        if (header.tokens.size() > 3) {
            error = where(fileName, header.number) + "too many words";
            return false;
        }
        // The third word is either 'blank' or a cell count, so a blank picture is one cell, across
        // and down staying 1.
        if (header.tokens.size() == 3) {
            if (header.tokens[2] == "blank") {
                blank = true;
            } else if (!parseCellCount(header.tokens[2], across, down)) {
                error = where(fileName, header.number) + "expected 'blank' or <across>x<down>" +
                        " (1 to 16 each), not '" + std::string(header.tokens[2]) + "'";
                return false;
            }
        }
        const int cell = isTile ? kTileSize : kSpriteSize;
        // The picture is read as one grid of all its cells and cut up afterwards, because a text
        // row runs across every cell beside it.
        PenGrid picture(across * cell, down * cell);
        if (!blank && !readRows(lines, i, fileName, header, picture, error)) return false;
        std::map<int, PenGrid>& pictures = isTile ? art.tiles : art.sprites;
        for (int cy = 0; cy < down; ++cy) {
            for (int cx = 0; cx < across; ++cx) {
                // Codes run left to right, then down. For "sprite 0x20 3x2" the cell at cx 1, cy 1
                // gets 0x20 + 1 * 3 + 1 = 0x24 and is cropped from pixel (16, 16).
                const int cellCode = static_cast<int>(code) + cy * across + cx;
                // Compared with everything already in art, including cells from earlier files.
                // Cells of this picture stored before the clash stay in the map.
                if (pictures.contains(cellCode)) {
                    error = where(fileName, header.number) + std::string(kind) + " " +
                            std::to_string(cellCode) + " is drawn twice";
                    return false;
                }
                pictures[cellCode] = picture.crop(cx * cell, cy * cell, cell, cell);
            }
        }
    }
    return true;
}

}  // namespace

bool readArtFile(const std::filesystem::path& path, std::string& text, std::string& error) {
    return readText(path, text, error);
}

bool artFilesIn(const std::filesystem::path& dir, std::vector<std::filesystem::path>& files,
                std::string& error) {
    files.clear();
    std::error_code ec;
    // If the folder cannot be opened, the iterator equals the end, the loop body does not run and
    // ec is reported below.
    for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
        // The match is on case and name only: "a.ART" is passed over, while a folder called
        // "a.art" is listed and later refused by readText.
        if (entry.path().extension() == ".art") files.push_back(entry.path());
    }
    if (ec) {
        error = dir.string() + ": " + ec.message();
        return false;
    }
    // A directory is listed in no fixed order. Sorting makes the first fault reported, such as
    // which file draws a code twice, the same on every machine.
    std::sort(files.begin(), files.end());
    return true;
}

// Adds to art without clearing it, so calls for several files build up one set.
bool parsePictures(std::string_view text, std::string_view fileName, ArtSet& art,
                   std::string& error) {
    return parsePictureFile(text, fileName, false, art, error);
}

bool loadArtDir(const std::filesystem::path& dir, ArtSet& art, std::string& error) {
    // Starts from an empty set, or pictures from an earlier load would be reported as drawn twice.
    art = ArtSet{};
    std::string text;
    const std::filesystem::path palettePath = dir / "palette.txt";
    const std::filesystem::path coloursPath = dir / "colours.txt";
    // The parser runs only if the read succeeded. The text can be reused for the next file because
    // the parsers keep numbers, not views.
    if (!readText(palettePath, text, error) ||
        !parsePalette(text, palettePath.string(), art.palette, error)) {
        return false;
    }
    if (!readText(coloursPath, text, error) ||
        !parseColourCodes(text, coloursPath.string(), art.palette, art.colourCodes, error)) {
        return false;
    }
    std::vector<std::filesystem::path> pictureFiles;
    if (!artFilesIn(dir, pictureFiles, error)) return false;
    for (const std::filesystem::path& path : pictureFiles) {
        if (!readText(path, text, error) || !parsePictures(text, path.string(), art, error)) {
            return false;
        }
    }
    // Taken once colours.txt has been parsed, which guarantees at least one code with at least one
    // pen.
    const int pens = art.pensPerCode();
    // Both maps go through one loop, and the address tells the message which is at hand. Icons are
    // not compared.
    for (const auto* pictures : {&art.tiles, &art.sprites}) {
        for (const auto& [code, grid] : *pictures) {
            for (int y = 0; y < grid.height(); ++y) {
                for (int x = 0; x < grid.width(); ++x) {
                    // Pens count from 0, so with 4 pens the highest allowed is 3.
                    if (grid.at(x, y) >= pens) {
                        error = dir.string() + ": " +
                                (pictures == &art.tiles ? "tile " : "sprite ") +
                                std::to_string(code) + " uses pen " +
                                std::to_string(grid.at(x, y)) + " but colour codes have " +
                                std::to_string(pens) + " pens";
                        return false;
                    }
                }
            }
        }
    }
    return true;
}

}  // namespace zoop::paint
