// A ROM set in words, for the programs' --help and the documents written about them:
// the files in loading order, each run of files of one size followed by that size.
//
//     romSizeText(4096)                 -> "4 KB"
//     romFilesText(QuarbleBoard::kRomTable)
//         -> "ROM files: quarble.6E quarble.6F quarble.6H quarble.6J (4 KB each)\n"
#pragma once

#include <span>
#include <string>

#include "machine/arcade_machine.h"

namespace zoop {

// "4 KB" for a whole number of kilobytes, else "300 bytes".
std::string romSizeText(int bytes);

// "ROM files: " and the files, wrapped before column 80 under the first name, ending
// in a newline; for a text that starts at startColumn of its line, each of its lines
// ends before column 80 - startColumn.
std::string romFilesText(std::span<const ArcadeMachine::RomChunk> roms, size_t startColumn = 0);

}  // namespace zoop
