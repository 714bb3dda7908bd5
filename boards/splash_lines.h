// The lines of a program's splash screen: its title (one line, or "ZOOP" above the
// board's name), the maker's web address one word a line, and the maker's line.
//
//     constexpr auto kSplash = splashLines({"ZOOP NAME"}, 24, 64);     // one title line
//     constexpr auto kSplash = splashLines({"ZOOP", "NAME"}, 22, 64);  // two
//
// The title lines start at the top (y 2) and the address words at firstAddressY, each
// line 6 pixels below the one before; the maker's line is at makerY.
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "boards/program_table.h"

namespace zoop {

// The maker's web address, one word per line; the same in every program.
inline constexpr std::array<std::string_view, 5> kAddressWords = {"WWW.", "ZOOP", "KALVERT",
                                                                  "GAMES", ".COM"};
inline constexpr std::string_view kMakerLine = "FROM KALVERT";
inline constexpr int kSplashTitleY = 2;
inline constexpr int kSplashLineSpacing = 6;  // a five-pixel line and one blank row

template <std::size_t TitleLines>
constexpr std::array<SplashLine, TitleLines + kAddressWords.size() + 1> splashLines(
    const std::string_view (&titles)[TitleLines], int firstAddressY, int makerY) {
    std::array<SplashLine, TitleLines + kAddressWords.size() + 1> lines{};
    std::size_t next = 0;
    for (std::size_t i = 0; i < TitleLines; ++i) {
        lines[next++] = {titles[i], kSplashTitleY + kSplashLineSpacing * static_cast<int>(i)};
    }
    for (std::size_t i = 0; i < kAddressWords.size(); ++i) {
        lines[next++] = {kAddressWords[i],
                         firstAddressY + kSplashLineSpacing * static_cast<int>(i)};
    }
    lines[next] = {kMakerLine, makerY};
    return lines;
}

}  // namespace zoop
