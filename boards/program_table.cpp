#include "boards/program_table.h"

#include <string>

#include "raster/font.h"

namespace zoop {

std::string programTableProblem(const ProgramTable& program) {
    const std::string name(program.programName);
    if (program.windowClassName.empty()) return name + ": no window class name";
    if (program.windowWidth <= 0 || program.windowHeight <= 0) return name + ": no window size";
    if (!program.present.exists() || !program.background.exists())
        return name + ": the present and background surfaces need a size";
    if (program.present.width < program.windowWidth ||
        program.present.height < program.windowHeight)
        return name + ": the present surface is smaller than the window";
    for (const SplashLine& line : program.splashLines) {
        const int width = textWidth(line.text);
        if (width < 0 || width > program.windowWidth || line.y < 0 ||
            line.y + 5 > program.windowHeight)
            return name + ": splash line \"" + std::string(line.text) +
                   "\" does not fit the window";
    }
    return {};
}

}  // namespace zoop
