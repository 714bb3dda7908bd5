// sheetgen — makes a program's bitmaps and the C++ that embeds them. Run by the
// build (cmake/ZoopResources.cmake); see `sheetgen --help`.
#include <array>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "boards/board_table.h"
#include "machine/arcade_machine.h"
#include "paint/art.h"
#include "paint/bmp_info.h"
#include "paint/bmp_writer.h"
#include "paint/font_strip.h"
#include "paint/icon.h"
#include "paint/reduce.h"
#include "paint/sheet_recipe.h"
#include "tools/sheetgen/embed.h"
#include "tools/sheetgen/icon_file.h"
#include "tools/sheetgen/icon_png.h"
#include "tools/sheetgen/resource_script.h"
#include "tools/sheetgen/sheet_decodes.h"

namespace fs = std::filesystem;
using namespace zoop::paint;
using namespace zoop::sheetgen;

namespace {

// What sheetgen reads of each listed board, copied out of the board table at compile
// time: the table's resources are what sheetgen makes, so they are not linked in.
struct BoardPart {
    std::string_view name;
    const zoop::ProgramTable* program;
    // Called at run time by allLayouts(); the compile-time copy holds just the function's address.
    std::span<const SheetRecipe> (*sheetRecipes)();
};

constexpr auto kBoards = zoop::partsOf<zoop::kBoardTable>([](const zoop::BoardDescriptor& board) {
    return BoardPart{board.name, board.program, board.sheetRecipes};
});

// A board's sheet recipes, named by the board ("quarble").
struct Layout {
    std::string_view name;
    std::span<const SheetRecipe> sheets;
};

// Built on the first call and unchanged afterwards, which lets findLayout() hand out pointers into
// it.
const std::vector<Layout>& allLayouts() {
    static const std::vector<Layout> layouts = [] {
        std::vector<Layout> made;
        // The span does not own the recipes, so a board must return ones that outlive this list.
        for (const BoardPart& board : kBoards) made.push_back({board.name, board.sheetRecipes()});
        return made;
    }();
    return layouts;
}

// Exact, case-sensitive match; null when no listed board has the name.
const Layout* findLayout(std::string_view name) {
    for (const Layout& layout : allLayouts()) {
        if (layout.name == name) return &layout;
    }
    return nullptr;
}

// The listed boards' programs, in list order; found by program name ("Zoop Quarble")
// or by board ("quarble").
const std::vector<ProgramStyle>& allPrograms() {
    static const std::vector<ProgramStyle> programs = [] {
        std::vector<ProgramStyle> styles;
        for (const BoardPart& board : kBoards)
            styles.push_back(programStyle(board.program->programName, board.program->fontStrip));
        return styles;
    }();
    return programs;
}

const ProgramStyle* findProgram(std::string_view name) {
    for (const ProgramStyle& program : allPrograms()) {
        if (program.name == name) return &program;
    }
    return nullptr;
}

// Goes from board to program name and then through findProgram(), so the result points into
// allPrograms() like that of a search by name. This relies on programStyle() naming the style
// after the table's programName.
const ProgramStyle* findBoardProgram(std::string_view board) {
    for (const BoardPart& part : kBoards) {
        if (part.name == board) return findProgram(part.program->programName);
    }
    return nullptr;
}

// The option text is fixed, but the programs and layouts at its end are read from the board table,
// so a newly listed board shows up without an edit here.
void printHelp() {
    // clang-format off
    std::cout <<
        "sheetgen: makes a program's bitmaps (font strip and sheets) and embeds them.\n"
        "\n"
        "  sheetgen font (--board BOARD | --program NAME) --out FILE\n"
        "      bitmap 101, the 140 x 5 font strip, in the program's colour\n"
        "  sheetgen sheets --layout LAYOUT [--ids ID,...] --art DIR --out-dir DIR\n"
        "      paints each sheet of LAYOUT from the art in DIR, writes DIR/<id>.bmp\n"
        "  sheetgen check --layout LAYOUT [--ids ID,...] --from DIR\n"
        "      checks a builder's own DIR/<id>.bmp against LAYOUT (width, height, depth)\n"
        "  sheetgen import --layout LAYOUT [--ids ID,...] --from DIR --out-dir DIR\n"
        "      checks as above, then copies the files to --out-dir\n"
        "  sheetgen string1 (--board BOARD | --program NAME) [--out FILE]\n"
        "      string 1, the program's missing-ROM message\n"
        "  sheetgen embed --board BOARD [--program NAME] --out-dir DIR --bitmap ID=FILE...\n"
        "      writes DIR/BOARD_resources.h and .cpp: the bitmaps and string 1\n"
        "  sheetgen rc --board BOARD [--program NAME] --icon-art DIR --out-dir DIR\n"
        "             --bitmap ID=FILE...\n"
        "      writes DIR/BOARD.rc (string 1, the bitmaps, icon 1) and DIR/BOARD.ico\n"
        "      (the icon art of --icon-art at 16, 32 and 48), the resources of a Windows build\n"
        "  sheetgen icon --art DIR --size N --out FILE\n"
        "      the icon art of DIR as an N x N PNG with transparency\n"
        "\n"
        "A program is a listed board's (--board, boards/boards.list) or named by --program.\n"
        "--ids: the sheet ids the build expects; they must be the layout's, in its order.\n"
        "\n"
        "Art (a board's art folder):\n"
        "  palette.txt  <index> <red> <green> <blue> per line\n"
        "  colours.txt  <code> <palette index of pen 0> <pen 1> ... per line; pen 0 black\n"
        "  *.art        'tile CODE' + 8 rows of 8, 'sprite CODE' + 16 rows of 16, pens\n"
        "               '.' (0) and '1'..'9'; 'tile CODE blank'; 'sprite CODE 2x2' for a\n"
        "               32 x 32 picture split into CODE, CODE+1 (top), CODE+2, CODE+3.\n"
        "               '#' starts a comment. Codes without art get a generated pattern.\n"
        "               'include FILE' adds the pictures of FILE, relative to the folder.\n"
        "\n"
              << kReductionRuleText << "\nPrograms:";
    // clang-format on
    for (const ProgramStyle& program : allPrograms()) {
        std::cout << " \"" << program.name << "\"";
    }
    std::cout << "\nLayouts:\n";
    for (const Layout& layout : allLayouts()) {
        for (const SheetRecipe& sheet : layout.sheets) {
            std::cout << "  " << layout.name << " " << sheet.id << ": " << sheet.width << " x "
                      << sheet.height << ", " << describe(sheet.format) << "; " << sheet.contents
                      << "\n";
        }
    }
}

// Returns the exit status 1, so a command can report and stop with "return fail(...)".
// checkOverrides() ignores the result in order to report several faults in one run.
int fail(const std::string& message) {
    std::cerr << "sheetgen: " << message << "\n";
    return 1;
}

struct Options {
    // Keyed by option name without the leading dashes: "--out-dir build" is stored as "out-dir" ->
    // "build".
    std::map<std::string, std::string> values;
    std::vector<std::string> bitmaps;  // --bitmap, repeatable
};

// Reads strict name and value pairs from argv[2] on, after the command. Names are not checked
// against a list: a command looks up the ones it needs, and an option it does not use has no
// effect.
bool parseOptions(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 2; i < argc; ++i) {
        const std::string name = argv[i];
        // rfind with position 0 tests the prefix alone. The second condition rejects a name that
        // ends the command line, so argv[++i] below stays within the arguments.
        if (name.rfind("--", 0) != 0 || i + 1 >= argc) {
            error = "expected --option value, not '" + name + "' (see sheetgen --help)";
            return false;
        }
        // The value is taken as it stands, even if it begins with "--"; the extra step keeps the
        // loop from reading it as the next name.
        const std::string value = argv[++i];
        if (name == "--bitmap") {
            options.bitmaps.push_back(value);
        } else {
            // A repeated option replaces its earlier value, unlike --bitmap, which collects them.
            options.values[name.substr(2)] = value;
        }
    }
    return true;
}

// On failure value is left as it was and error names the option. An option given with an empty
// value counts as present.
bool need(const Options& options, const std::string& name, std::string& value, std::string& error) {
    const auto found = options.values.find(name);
    if (found == options.values.end()) {
        error = "missing --" + name + " (see sheetgen --help)";
        return false;
    }
    value = found->second;
    return true;
}

// Replaces an existing file and creates the folders above it as needed.
bool writeFile(const fs::path& path, const void* data, size_t size, std::string& error) {
    std::error_code ec;
    // The result in ec is not examined: if the folder could not be made, the open below fails and
    // the test of the stream reports it.
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(data), static_cast<std::streamsize>(size));
    // Closing flushes the buffered bytes, so a failure at that late point, such as a full disk, is
    // still seen by the test below.
    out.close();
    if (!out) {
        error = path.string() + ": cannot be written";
        return false;
    }
    return true;
}

// Encodes the whole bitmap in memory first, so an image that does not suit the format fails before
// the file at path is touched.
bool writeBitmapFile(const fs::path& path, const IndexedImage& image, BmpFormat format,
                     std::string& error) {
    std::vector<uint8_t> bytes;
    if (!writeBmp(image, format, bytes, error)) {
        error = path.string() + ": " + error;
        return false;
    }
    return writeFile(path, bytes.data(), bytes.size(), error);
}

// The layout named by --layout. With --ids (the sheet ids the build was given, as
// "102,103"), those must be the layout's own, in its order.
const Layout* needLayout(const Options& options, std::string& error) {
    std::string name;
    if (!need(options, "layout", name, error)) return nullptr;
    const Layout* layout = findLayout(name);
    if (!layout) {
        error = "no layout '" + name + "' (see sheetgen --help)";
        return nullptr;
    }
    const auto ids = options.values.find("ids");
    // Without --ids there is nothing to compare, and the layout's own sheets are used.
    if (ids == options.values.end()) return layout;
    // Rebuilds the list in the form the build passes it, for example "102,103". The comparison is
    // of text, so "103,102" or "102, 103" is refused even though the ids are the same.
    std::string layoutIds;
    for (const SheetRecipe& recipe : layout->sheets) {
        if (!layoutIds.empty()) layoutIds += ',';
        layoutIds += std::to_string(recipe.id);
    }
    if (ids->second != layoutIds) {
        error = "the build gives layout " + name + " the sheet ids " + ids->second +
                " (SHEETS in boards/" + name + "/CMakeLists.txt), but its sheets are " + layoutIds +
                " (boards/" + name + "/" + name + "_sheets.h); make them agree";
        return nullptr;
    }
    return layout;
}

// The program named by --program, else the program of the board named by --board.
const ProgramStyle* needProgram(const Options& options, std::string& error) {
    const ProgramStyle* program = nullptr;
    std::string name;
    // --program wins when both options are given. embed and rc still need --board then, for the
    // names of their output files.
    if (options.values.count("program") != 0) {
        // The result can be ignored, since the option was just found to be present.
        need(options, "program", name, error);
        program = findProgram(name);
        if (!program) error = "no program \"" + name + "\" (see sheetgen --help)";
    } else if (need(options, "board", name, error)) {
        program = findBoardProgram(name);
        if (!program) error = "no board '" + name + "' in boards/boards.list (see sheetgen --help)";
    } else {
        // Replaces the message from need(), which would mention --board alone.
        error = "missing --board or --program (see sheetgen --help)";
    }
    // Tested here for all callers, so string1, embed and rc also refuse a program without a font
    // colour, although they use just its name. When no program was found, error already holds the
    // reason.
    if (program && program->litColours.empty()) {
        error = "program \"" + std::string(program->name) +
                "\" has no font colour (fontStrip.litColours of its program table)";
        return nullptr;
    }
    return program;
}

int runFont(const Options& options) {
    std::string error;
    std::string out;
    const ProgramStyle* program = needProgram(options, error);
    // The conditions run left to right and stop at the first failure, so error describes that one.
    // The other commands chain their checks in the same way.
    if (!program || !need(options, "out", out, error)) return fail(error);
    if (!writeBitmapFile(out, makeFontStrip(*program), program->fontFormat, error)) {
        return fail(error);
    }
    return 0;
}

// Loads the art once and paints the layout's sheets from it in order. Each sheet is written before
// the next is painted, so a failure part way leaves the earlier files in the output folder.
int runSheets(const Options& options) {
    std::string error;
    std::string artDir;
    std::string outDir;
    const Layout* layout = needLayout(options, error);
    if (!layout || !need(options, "art", artDir, error) ||
        !need(options, "out-dir", outDir, error)) {
        return fail(error);
    }
    ArtSet art;
    if (!loadArtDir(artDir, art, error)) return fail(error);
    for (const SheetRecipe& recipe : layout->sheets) {
        // A fresh image for each recipe, so no pixels or palette carry over from the previous
        // sheet.
        IndexedImage sheet;
        if (!recipe.build(art, sheet, error)) {
            return fail(artDir + ": bitmap " + std::to_string(recipe.id) + ": " + error);
        }
        const fs::path path = fs::path(outDir) / (std::to_string(recipe.id) + ".bmp");
        if (!writeBitmapFile(path, sheet, recipe.format, error)) return fail(error);
    }
    return 0;
}

// Checks every sheet file of the layout in dir; reports each fault by file name.
bool checkOverrides(const Layout& layout, const fs::path& dir) {
    // Cleared by a fault, but the loop goes on to the next sheet, so one run reports the faults of
    // the whole set.
    bool good = true;
    for (const SheetRecipe& recipe : layout.sheets) {
        const fs::path path = dir / (std::to_string(recipe.id) + ".bmp");
        std::vector<uint8_t> bytes;
        std::string error;
        BmpInfo info;
        const std::string wanted = std::to_string(recipe.width) + " x " +
                                   std::to_string(recipe.height) + " at " +
                                   std::to_string(recipe.format.bitsPerPixel) + " bits per pixel";
        // If the file cannot be read or its header parsed, info has nothing worth comparing, so
        // this sheet is finished.
        if (!readFileBytes(path, bytes, error) || !readBmpInfo(bytes, info, error)) {
            fail(path.string() + ": " + error + "; bitmap " + std::to_string(recipe.id) +
                 " of layout " + std::string(layout.name) + " must be a .bmp file of " + wanted);
            good = false;
            continue;
        }
        std::string wrong;
        // Builds one phrase from all the mismatches: a wrong width and depth give ", wrong width
        // and depth", which follows the measured size in the message.
        auto add = [&](const char* what) {
            wrong += (wrong.empty() ? ", wrong " : " and ") + std::string(what);
        };
        if (info.width != recipe.width) add("width");
        if (info.height != recipe.height) add("height");
        // Width, height and depth are compared, but not the compression that the recipe also
        // gives.
        if (info.bitsPerPixel != recipe.format.bitsPerPixel) add("depth");
        if (!wrong.empty()) {
            fail(path.string() + ": " + std::to_string(info.width) + " x " +
                 std::to_string(info.height) + " at " + std::to_string(info.bitsPerPixel) +
                 " bits per pixel" + wrong + "; bitmap " + std::to_string(recipe.id) +
                 " of layout " + std::string(layout.name) + " must be " + wanted);
            good = false;
            continue;
        }
        // Comes last because it works with the recipe's size, which the header has by now been
        // found to match. It catches a file whose header fits but whose pixel data does not
        // decode.
        if (!decodesWhole(bytes, recipe.width, recipe.height, error)) {
            fail(path.string() + ": " + error + "; bitmap " + std::to_string(recipe.id) +
                 " of layout " + std::string(layout.name) + " must be a .bmp file of " + wanted);
            good = false;
        }
    }
    return good;
}

// Serves both check and import; copy selects import, which also needs --out-dir.
int runCheck(const Options& options, bool copy) {
    std::string error;
    std::string from;
    std::string outDir;
    const Layout* layout = needLayout(options, error);
    if (!layout || !need(options, "from", from, error) ||
        (copy && !need(options, "out-dir", outDir, error))) {
        return fail(error);
    }
    // The whole set is checked before the first copy, so a sheet that does not fit leaves the
    // output folder untouched.
    if (!checkOverrides(*layout, from)) {
        return fail("the sheets in " + from + " (ZOOP_ART_DIR) do not fit layout " +
                    std::string(layout->name) + "; fix or remove them");
    }
    if (!copy) return 0;
    // Copies the bytes unchanged instead of encoding them again, so the builder's palette and
    // compression are kept. Files in the folder that are not sheets of the layout are left out.
    for (const SheetRecipe& recipe : layout->sheets) {
        const std::string name = std::to_string(recipe.id) + ".bmp";
        std::vector<uint8_t> bytes;
        if (!readFileBytes(fs::path(from) / name, bytes, error) ||
            !writeFile(fs::path(outDir) / name, bytes.data(), bytes.size(), error)) {
            return fail(name + ": " + error);
        }
    }
    return 0;
}

int runString1(const Options& options) {
    std::string error;
    const ProgramStyle* program = needProgram(options, error);
    if (!program) return fail(error);
    const std::string message = zoop::missingRomMessage(program->name);
    const auto out = options.values.find("out");
    if (out == options.values.end()) {
        // Written without a line break, so the output is the exact text of the string.
        std::cout << message;
        return 0;
    }
    return writeFile(out->second, message.data(), message.size(), error) ? 0 : fail(error);
}

// One --bitmap ID=FILE of embed and rc: the id, the file, and its bytes, which must
// be a bitmap.
struct BitmapArgument {
    // 0 stands for no valid id; readBitmapArgument() accepts positive ids.
    int id = 0;
    std::string file;
    std::vector<uint8_t> bytes;
};

// Splits ID=FILE and loads the file, so embed and rc both stop on a bad bitmap before writing any
// output. For "102=out/102.bmp" the id is 102 and the file "out/102.bmp".
bool readBitmapArgument(const std::string& argument, BitmapArgument& bitmap, std::string& error) {
    // The first '=' separates the two parts, so the file name may itself contain one.
    const size_t eq = argument.find('=');
    try {
        bitmap.id = eq == std::string::npos ? 0 : std::stoi(argument.substr(0, eq));
    } catch (...) {
        // stoi throws when there is no number or it does not fit an int; both cases become id 0.
        bitmap.id = 0;
    }
    // One test covers a missing '=', an id that is not a number, and a zero or negative one. Past
    // it, eq is a real position and the substr below is in range.
    if (bitmap.id <= 0) {
        error = "expected --bitmap ID=FILE, not '" + argument + "'";
        return false;
    }
    bitmap.file = argument.substr(eq + 1);
    // Parsed just to confirm that the file is a bitmap; its size and depth are not compared with a
    // layout here.
    BmpInfo info;
    if (!readFileBytes(bitmap.file, bitmap.bytes, error) ||
        !readBmpInfo(bitmap.bytes, info, error)) {
        error = bitmap.file + ": " + error;
        return false;
    }
    return true;
}

// Needs --board even when --program picks the program, because the board names the two files and
// is passed to the generators of their text.
int runEmbed(const Options& options) {
    std::string error;
    std::string board;
    std::string outDir;
    const ProgramStyle* program = needProgram(options, error);
    if (!program || !need(options, "board", board, error) ||
        !need(options, "out-dir", outDir, error)) {
        return fail(error);
    }
    std::vector<EmbeddedBitmap> bitmaps;
    for (const std::string& recipe : options.bitmaps) {
        BitmapArgument bitmap;
        if (!readBitmapArgument(recipe, bitmap, error)) return fail(error);
        // The file name goes without its folder, so the source name does not depend on where the
        // build put the bitmap. The bytes are moved, as bitmap is not used again.
        bitmaps.push_back(
            {bitmap.id, fs::path(bitmap.file).filename().string(), std::move(bitmap.bytes)});
    }
    // Both texts are complete before the first write, so a bad --bitmap argument leaves existing
    // output alone.
    const std::string header = resourcesHeader(board);
    const std::string source = resourcesSource(board, bitmaps,
                                               zoop::missingRomMessage(program->name));
    const fs::path dir(outDir);
    if (!writeFile(dir / (board + "_resources.h"), header.data(), header.size(), error) ||
        !writeFile(dir / (board + "_resources.cpp"), source.data(), source.size(), error)) {
        return fail(error);
    }
    return 0;
}

// The icon art of the folder named by --<option>, rendered at each size.
bool iconImages(const Options& options, const std::string& option, const std::vector<int>& sizes,
                std::vector<IconImage>& images, std::string& error) {
    // Loads the art once, then appends one image per size in the order given. If a size fails,
    // images may already hold the earlier ones, so callers use it only after success.
    std::string dir;
    if (!need(options, option, dir, error)) return false;
    IconArt art;
    if (!loadIconDir(dir, art, error)) return false;
    for (int size : sizes) {
        IconImage image;
        if (!renderIcon(art, size, image, error)) {
            // renderIcon() errors get the folder's name in front; those of loadIconDir() are
            // passed on as they are.
            error = dir + ": " + error;
            return false;
        }
        images.push_back(std::move(image));
    }
    return true;
}

int runIcon(const Options& options) {
    std::string error;
    std::string sizeText;
    std::string out;
    if (!need(options, "size", sizeText, error) || !need(options, "out", out, error)) {
        return fail(error);
    }
    // from_chars reports an empty, non-numeric or overflowing text through ec, and end shows where
    // it stopped. "32px" parses as 32 but stops at the 'p', so the comparison of end with the
    // text's end rejects it.
    int size = 0;
    const auto [end, ec] = std::from_chars(sizeText.data(), sizeText.data() + sizeText.size(),
                                           size);
    if (ec != std::errc() || end != sizeText.data() + sizeText.size() || size < kSmallestIcon ||
        size > kLargestIcon) {
        return fail("--size " + sizeText + ": expected " + std::to_string(kSmallestIcon) + " to " +
                    std::to_string(kLargestIcon));
    }
    // One size is asked for, so after success the vector holds exactly one image and front() is
    // valid.
    std::vector<IconImage> images;
    if (!iconImages(options, "art", {size}, images, error) ||
        !writeIconPng(out, images.front(), error)) {
        return fail(error);
    }
    return 0;
}

// Writes the icon file and a script that refers to it. As in embed, all input is read and all
// output built in memory before anything is written.
int runResourceScript(const Options& options) {
    std::string error;
    std::string board;
    std::string outDir;
    const ProgramStyle* program = needProgram(options, error);
    if (!program || !need(options, "board", board, error) ||
        !need(options, "out-dir", outDir, error)) {
        return fail(error);
    }
    std::vector<ScriptBitmap> bitmaps;
    for (const std::string& recipe : options.bitmaps) {
        BitmapArgument bitmap;
        if (!readBitmapArgument(recipe, bitmap, error)) return fail(error);
        // The script gets the path, not the bytes that were just checked, so the bitmap must still
        // be there when the script is compiled. An absolute path keeps it independent of the
        // folder the resource compiler runs in, and generic_string() writes it with forward
        // slashes.
        bitmaps.push_back({bitmap.id, fs::absolute(bitmap.file).generic_string()});
    }
    std::vector<IconImage> images;
    // The iterator pair fills the size vector with 16, 32 and 48, which is also the order of the
    // images in the icon file.
    if (!iconImages(options, "icon-art", {kIconFileSizes.begin(), kIconFileSizes.end()}, images,
                    error)) {
        return fail(error);
    }
    const fs::path dir(outDir);
    // The same path is used to write the icon and to name it in the script, so the two cannot
    // differ. lexically_normal() folds "." and ".." parts without looking at the disk.
    const fs::path iconPath = fs::absolute(dir / (board + ".ico")).lexically_normal();
    const std::vector<uint8_t> icon = iconFile(images);
    const std::string script = resourceScript(zoop::missingRomMessage(program->name), bitmaps,
                                              iconPath.generic_string());
    if (!writeFile(iconPath, icon.data(), icon.size(), error) ||
        !writeFile(dir / (board + ".rc"), script.data(), script.size(), error)) {
        return fail(error);
    }
    return 0;
}

}  // namespace

// Takes the command from argv[1], parses the rest once and passes it to one run function, whose
// result is the exit status: 0 for success, 1 for failure.
int main(int argc, char** argv) {
    if (argc < 2) {
        printHelp();
        // A call without a command prints the same help as --help but counts as a failure, so a
        // build step that lost its arguments does not pass.
        return 1;
    }
    const std::string command = argv[1];
    // Tested before the options are parsed, so help is shown whatever follows it on the command
    // line.
    if (command == "--help" || command == "-h" || command == "help") {
        printHelp();
        return 0;
    }
    Options options;
    std::string error;
    // Runs before the command name is looked at, so with both a malformed option and an unknown
    // command the option is reported.
    if (!parseOptions(argc, argv, options, error)) return fail(error);
    if (command == "font") return runFont(options);
    if (command == "sheets") return runSheets(options);
    if (command == "check") return runCheck(options, false);
    if (command == "import") return runCheck(options, true);
    if (command == "string1") return runString1(options);
    if (command == "embed") return runEmbed(options);
    if (command == "rc") return runResourceScript(options);
    if (command == "icon") return runIcon(options);
    return fail("no command '" + command + "' (see sheetgen --help)");
}
