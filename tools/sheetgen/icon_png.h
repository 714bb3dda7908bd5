// A program's icon as an 8-bit RGBA PNG, with its transparency, for the desktop's
// icon theme and the web page (sheetgen runs on the build machine only).
//
//     if (!writeIconPng("zoop-quarble.png", image, error)) ...   // image: paint::renderIcon
#pragma once

#include <string>

#include "paint/icon.h"

namespace zoop::sheetgen {

bool writeIconPng(const std::string& path, const paint::IconImage& image, std::string& error);

}  // namespace zoop::sheetgen
